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

# Each step waits, with a bound, for what the program shows: a busy machine
# takes its time, and a key sent to the wrong window would prove nothing.
# B's inside is at (60, 172) of the window, 113 x 20.
btext() { [ "$(darkpixels "$window" 60 172 113 20)" -gt 0 ] 2>/dev/null; }
bempty() { [ "$(darkpixels "$window" 60 172 113 20)" -eq 0 ] 2>/dev/null; }
# box: the program's visible window that is not the main one, the error box.
box() { xdotool search --onlyvisible --pid "$program" --name . 2>/dev/null | grep -vx "$window" | head -n 1; }
boxshown() { [ -n "$(box)" ]; }
for round in $(seq "$rounds"); do
  "$binary" >/dev/null 2>&1 & program=$!
  window=$(findwindow "$program" Quotra)
  [ -n "$window" ] || { echo "FAILED: round $round: the main window did not appear"; failed=1; break; }
  waituntil 20 activewindow "$window" || { echo "FAILED: round $round: the main window did not get the keyboard"; failed=1; break; }
  # A is "-", which is no integer; B and C are filled through the Enter walk.
  xdotool type --delay 20 -- '-'; xdotool key Return; xdotool type 3; xdotool key Return; xdotool type 7
  waituntil 20 btext || { echo "FAILED: round $round: B did not show the 3 typed"; failed=1; break; }
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + 456 + 37)) $((Y + 336 + 20))
  xdotool click --repeat "$clicks" --delay 0 1
  # The first click opens the box; X hands on the others in order, to a
  # window the box blocks. The Return must reach the box.
  waituntil 60 boxshown || { echo "FAILED: round $round: no error box showed"; failed=1; break; }
  # openbox hands the box the keyboard in its own time; on a loaded machine it
  # was once seen to say another window was active for longer than twenty
  # seconds, so the box is asked for, and the Return goes on after the bound
  # whatever openbox says: the reset below is what the round proves.
  timeout 10 xdotool windowactivate --sync "$(box)" 2>/dev/null
  waituntil 20 activewindow "$(box)" ||
    echo "  round $round: openbox says $(xdotool getactivewindow 2>/dev/null) is active, not the box $(box)"
  xdotool key Return # answers the box
  waituntil 20 activewindow "$window"
  xdotool key alt+r
  waituntil 20 bempty
  check "round $round: after the error box Alt+R reset the window (B shows no text)" bempty ||
    { import -window "$window" "/tmp/errorflood-round$round.png" && echo "  screenshot: /tmp/errorflood-round$round.png"; }
  kill "$program" 2>/dev/null; wait "$program" 2>/dev/null
  program=
done
exit "$failed"
