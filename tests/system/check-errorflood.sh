#!/usr/bin/env bash
# A flood of real clicks on "solve" while the input cannot be converted: one
# error box opens, Enter answers it, and then the keyboard must work in the
# main window again (Alt+R resets it, which empties the fields). Runs on a real
# X server with a window manager (openbox, started here), with xdotool's
# clicks and keys, ROUNDS times (default 3); elsewhere it skips.
#   bash tests/system/check-errorflood.sh BINARY [ROUNDS [CLICKS]]
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
binary=${1:?usage: check-errorflood.sh BINARY [ROUNDS [CLICKS]]}
rounds=${2:-3}
clicks=${3:-1000}
needxserver
work=$(mktemp -d)
wm=
program=
trap 'kill $program $wm 2>/dev/null; rm -rf "$work"' EXIT
startwm || { echo "FAILED: openbox did not start"; exit 1; }

# The rounds keep their settling times: waiting for the error box to have the
# keyboard by what openbox or X report proved less sure than a pause (X's
# input focus was seen to stay on the main window while the box took keys).
# dark FILE X Y W H: how many dark pixels the window's screenshot has there.
dark() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:
}

for round in $(seq "$rounds"); do
  "$binary" >/dev/null 2>&1 & program=$!
  window=$(findwindow "$program" Quotra)
  [ -n "$window" ] || { echo "FAILED: round $round: the main window did not appear"; failed=1; break; }
  sleep 0.5
  # A is "-", which is no integer; B and C are filled through the Enter walk.
  xdotool type --delay 20 -- '-'; xdotool key Return; xdotool type 3; xdotool key Return; xdotool type 7
  sleep 0.2
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + 456 + 37)) $((Y + 336 + 20))
  xdotool click --repeat "$clicks" --delay 0 1
  sleep 1.5
  xdotool key Return # answers the box
  sleep 0.8
  xdotool key alt+r
  sleep 0.5
  import -window "$window" "$work/after.png"
  # The inside of B (at 56, 168 in the window, 121 x 28) held "3" before the reset.
  left=$(dark "$work/after.png" 60 172 113 20)
  check "round $round: after the error box Alt+R reset the window (B shows no text)" test "$left" -eq 0 ||
    { cp "$work/after.png" "/tmp/errorflood-round$round.png" && echo "  screenshot: /tmp/errorflood-round$round.png"; }
  kill "$program" 2>/dev/null; wait "$program" 2>/dev/null
  program=
done
exit "$failed"
