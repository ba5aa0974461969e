#!/usr/bin/env bash
# Starts the program under a light desktop palette and under a dark one (qt6ct
# with its "darker" colour scheme), takes a screenshot of both windows each
# time, and checks that no text loses contrast under the dark palette. Needs a
# running X server (the test command's Xvfb pass); elsewhere it skips.
#   bash tests/system/check-darkpalette.sh BINARY
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
binary=${1:?usage: check-darkpalette.sh BINARY}
here=$(dirname "${BASH_SOURCE[0]}")
needxserver
work=$(mktemp -d)
program=
trap 'kill $program 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/dark/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
  >"$work/dark/qt6ct/qt6ct.conf"

# shoot NAME ENV...: both windows' screenshots as NAME-main.ppm, NAME-info.ppm.
shoot() {
  local name=$1; shift
  env "$@" "$binary" >/dev/null 2>&1 & program=$!
  local window=$(findwindow "$program" Quotra)
  [ -n "$window" ] || { echo "FAILED: the main window did not appear ($name)"; return 1; }
  sleep 0.3
  xdotool type 5; xdotool key Return; xdotool type 3; xdotool key Return; xdotool type 7; xdotool key Return Return
  sleep 0.3
  import -depth 8 -window "$window" "$work/$name-main.ppm"
  xdotool key alt+i
  local info=$(findwindow "$program" info)
  sleep 0.3
  import -depth 8 -window "$info" "$work/$name-info.ppm"
  kill "$program"; wait "$program" 2>/dev/null; program=
}

shoot light HOME="$work" || exit 1
shoot dark HOME="$work" XDG_CONFIG_HOME="$work/dark" QT_QPA_PLATFORMTHEME=qt6ct || exit 1
python3 "$here/contrast.py" "$work/light-main.ppm" "$work/dark-main.ppm" "$work/light-info.ppm" "$work/dark-info.ppm"
