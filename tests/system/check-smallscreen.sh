#!/usr/bin/env bash
# A screen smaller than the windows (640 x 400), with a window manager
# (openbox) that frames them: the main window's frame, title bar included,
# starts at the screen's left and top edges or within them, and the help
# window's title bar with its close box is on the screen. The window manager
# frames a window when it gets round to it, so each window has ten seconds to
# get there; one that stays off the screen fails. Then once more with a
# window manager that frames each window only after its first picture (it is
# started then), as a busy one may: on a loaded machine about one run in fifty
# did so before the windows followed their frame.
#   bash tests/system/check-smallscreen.sh BINARY
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
binary=${1:?usage: check-smallscreen.sh BINARY}
work=$(mktemp -d)
wm= program=
trap 'kill $program $wm 2>/dev/null; stopxserver; rm -rf "$work"' EXIT
startxserver 640x400 || exit 1

# frame WINDOW: "left top right bottom" of the window's frame on the screen,
# from its client area and the extents the window manager gives its frame;
# nothing before the window manager has framed it.
frame() {
  local x y w h l r t b
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $4} /Absolute upper-left Y/ {print "y=" $4}
                                   /Width:/ {print "w=" $2} /Height:/ {print "h=" $2}')"
  read -r l r t b <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')"
  [ -n "$b" ] && echo $((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))
}
# onscreen WINDOW [RIGHT]: the window's frame starts on the screen (and ends
# at or before RIGHT).
onscreen() {
  read -r left top right bottom <<<"$(frame "$1")"
  [ -n "${bottom:-}" ] && [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le "${2:-99999}" ]
}

startwm || { echo "FAILED: openbox did not start"; exit 1; }
QT_QPA_PLATFORM=xcb "$binary" >"$work/program.log" 2>&1 & program=$!
main=$(findwindow "$program" Quotra)
[ -n "$main" ] || { echo "FAILED: the main window did not appear ($(kill -0 "$program" 2>/dev/null && echo running || echo ended)):"; cat "$work/program.log"; exit 1; }
waituntil 10 onscreen "$main"
check "the main window's frame starts on the screen (at ${left:-?}, ${top:-?})" onscreen "$main"
xdotool key alt+i
info=$(findwindow "$program" info)
[ -n "$info" ] || { echo "FAILED: the help window did not appear"; exit 1; }
waituntil 10 onscreen "$info" 640
check "the help window's title bar is on the screen (frame ${left:-?}, ${top:-?} to ${right:-?})" onscreen "$info" 640
kill "$program"; wait "$program" 2>/dev/null; program=

# A window manager that frames the windows only after their first picture,
# for certain: it starts then. (A busy one does so now and then.)
# painted WINDOW: the window shows more than one colour, so it has drawn.
painted() { [ "$(import -window "$1" -format %k info: 2>/dev/null)" -gt 1 ] 2>/dev/null; }
# stopwm: ends openbox, and takes away the word it leaves on the root window,
# by which the next startwm would think its successor ready.
stopwm() {
  kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; wm=
  xprop -root -remove _NET_CLIENT_LIST_STACKING 2>/dev/null
  xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null
}
stopwm
QT_QPA_PLATFORM=xcb "$binary" >"$work/program.log" 2>&1 & program=$!
main=$(findwindow "$program" Quotra)
[ -n "$main" ] || { echo "FAILED: the main window did not appear without a window manager ($(kill -0 "$program" 2>/dev/null && echo running || echo ended)):"; cat "$work/program.log"; xdotool search --pid "$program" --name . | while read w; do echo "  $w $(xdotool getwindowname $w) $(xwininfo -id $w | grep "Map State")"; done; exit 1; }
waituntil 10 painted "$main" || { echo "FAILED: the main window drew nothing"; exit 1; }
startwm || { echo "FAILED: openbox did not start"; exit 1; }
waituntil 10 onscreen "$main"
check "framed after its first picture, the main window's frame starts on the screen (at ${left:-?}, ${top:-?})" onscreen "$main"
stopwm
# Without a window manager a click goes to the window under the pointer.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 480 + 30)) $((Y + 16 + 16)) click 1
info=$(findwindow "$program" info)
[ -n "$info" ] || { echo "FAILED: the help window did not appear without a window manager"; exit 1; }
waituntil 10 painted "$info" || { echo "FAILED: the help window drew nothing"; exit 1; }
startwm || { echo "FAILED: openbox did not start"; exit 1; }
waituntil 10 onscreen "$info" 640
check "framed after its first picture, the help window's title bar is on the screen (frame ${left:-?}, ${top:-?} to ${right:-?})" \
  onscreen "$info" 640
exit "$failed"
