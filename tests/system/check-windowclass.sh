#!/usr/bin/env bash
# On X11, a dock ties a window to its launcher by the window's class: the main
# window's WM_CLASS must be the launcher's StartupWMClass. Needs a running X
# server (the test command's Xvfb pass); elsewhere it skips (exit 77).
#   bash tests/system/check-windowclass.sh BINARY DESKTOP-FILE
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
binary=${1:?usage: check-windowclass.sh BINARY DESKTOP-FILE}
desktop=${2:?usage: check-windowclass.sh BINARY DESKTOP-FILE}
needxserver
"$binary" & program=$!
trap 'kill "$program" 2>/dev/null' EXIT
window=$(findwindow "$program" Quotra)
[ -n "$window" ] || { echo "FAILED: the main window did not appear"; exit 1; }
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\([^"]*\)", "\([^"]*\)"/\2/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop")
echo "window class: $class, launcher's StartupWMClass: $wanted"
[ -n "$class" ] && [ "$class" = "$wanted" ]
