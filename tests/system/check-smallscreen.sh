#!/usr/bin/env bash
# A screen smaller than the windows (640 x 400), with a window manager
# (openbox) that frames them: the main window's frame, title bar included,
# starts at the screen's left and top edges or within them, and the help
# window's title bar with its close box is on the screen.
#   bash tests/system/check-smallscreen.sh BINARY
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
binary=${1:?usage: check-smallscreen.sh BINARY}
work=$(mktemp -d)
wm= program=
trap 'kill $program $wm 2>/dev/null; stopxserver; rm -rf "$work"' EXIT
startxserver 640x400 || exit 1
openbox --sm-disable >/dev/null 2>&1 & wm=$!
sleep 0.5

# frame WINDOW: "left top right bottom" of the window's frame on the screen,
# from its client area and the extents the window manager gives its frame.
frame() {
  local x y w h l r t b
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $4} /Absolute upper-left Y/ {print "y=" $4}
                                   /Width:/ {print "w=" $2} /Height:/ {print "h=" $2}')"
  read -r l r t b <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  echo $((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))
}

QT_QPA_PLATFORM=xcb "$binary" >"$work/program.log" 2>&1 & program=$!
main=$(findwindow "$program" Quotra)
[ -n "$main" ] || { echo "FAILED: the main window did not appear"; exit 1; }
sleep 1
read -r left top right bottom <<<"$(frame "$main")"
check "the main window's frame starts on the screen (at $left, $top)" test "$left" -ge 0 -a "$top" -ge 0
xdotool key alt+i
info=$(findwindow "$program" info)
[ -n "$info" ] || { echo "FAILED: the help window did not appear"; exit 1; }
sleep 1
read -r left top right bottom <<<"$(frame "$info")"
check "the help window's title bar is on the screen (frame $left, $top to $right)" \
  test "$left" -ge 0 -a "$top" -ge 0 -a "$right" -le 640
exit "$failed"
