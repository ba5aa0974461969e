#!/usr/bin/env bash
# Starts the program under a light desktop palette and under a dark one (qt6ct
# with its "darker" colour scheme), takes a screenshot of both windows each
# time, and checks that no text loses contrast under the dark palette. Needs a
# running X server (the test command's Xvfb pass); elsewhere it skips.
#   bash tests/system/check-darkpalette.sh BINARY
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
binary=${1:?usage: check-darkpalette.sh BINARY DESIGN.json}
design=${2:?usage: check-darkpalette.sh BINARY DESIGN.json}
here=$(dirname "${BASH_SOURCE[0]}")
needxserver
work=$(mktemp -d)
program=
trap 'kill $program 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/dark/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
  >"$work/dark/qt6ct/qt6ct.conf"

# shows WINDOW X Y W H: the window shows something dark there (text).
shows() { [ "$(darkpixels "$@")" -gt 0 ] 2>/dev/null; }
# solve WINDOW: 5, 3, 7 typed with Enter into a reset window show a solution.
solve() {
  xdotool key alt+r
  xdotool type 5; xdotool key Return; xdotool type 3; xdotool key Return; xdotool type 7; xdotool key Return Return
  waituntil 3 shows "$1" 310 132 109 20
}

# shoot NAME ENV...: both windows' screenshots as NAME-main.ppm, NAME-info.ppm.
shoot() {
  local name=$1; shift
  env "$@" "$binary" >/dev/null 2>&1 & program=$!
  local window=$(findwindow "$program" Quotra)
  [ -n "$window" ] || { echo "FAILED: the main window did not appear ($name)"; return 1; }
  # Each picture is taken once the program shows what it is taken for: the
  # solution's x (the field at 304, 128 of the window), the help text. Keys
  # typed before the window has the keyboard are lost, so the input is typed
  # again, from a reset, until the solution shows.
  waituntil 30 solve "$window" || { echo "FAILED: no solution shown ($name)"; return 1; }
  import -depth 8 -window "$window" "$work/$name-main.ppm"
  xdotool key alt+i
  local info=$(findwindow "$program" info)
  [ -n "$info" ] || { echo "FAILED: the help window did not appear ($name)"; return 1; }
  waituntil 20 shows "$info" 20 20 400 100 || { echo "FAILED: the help window showed no text ($name)"; return 1; }
  import -depth 8 -window "$info" "$work/$name-info.ppm"
  kill "$program"; wait "$program" 2>/dev/null; program=
}

shoot light HOME="$work" || exit 1
shoot dark HOME="$work" XDG_CONFIG_HOME="$work/dark" QT_QPA_PLATFORMTHEME=qt6ct || exit 1
python3 "$here/contrast.py" "$design" "$work/light-main.ppm" "$work/dark-main.ppm" "$work/light-info.ppm" "$work/dark-info.ppm"
