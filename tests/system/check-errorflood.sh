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
wm=
program=
trap 'kill $program $wm 2>/dev/null' EXIT
startwm || { echo "FAILED: openbox did not start"; exit 1; }

# Each step waits for what it caused, with a bound, rather than for a fixed
# time: on a busy machine openbox may take seconds to hand the keyboard to the
# error box or back, and neither _NET_ACTIVE_WINDOW nor X's input focus says
# when the box has it (both were seen naming the main window while the box
# took the keys). A key that went nowhere is sent again: the Return once the
# box has had time to close, since a second Return in the main window would
# solve again; the Alt+R freely, since a reset repeated changes nothing.
# B's inside, 121 x 28 at 56, 168 in the window: "3" before the reset, empty
# after it.
bshows() { [ "$(darkpixels "$window" 60 172 113 20)" -gt 0 ] 2>/dev/null; }
bempty() { [ "$(darkpixels "$window" 60 172 113 20)" -eq 0 ] 2>/dev/null; }
# windows: how many windows the program shows (the main one, and the box).
windows() { xdotool search --all --onlyvisible --pid "$program" 2>/dev/null | wc -l; }
boxopen() { [ "$(windows)" -ge 2 ]; }
boxclosed() { [ "$(windows)" -eq 1 ]; }
# roundfailed: a check of this round failed; keeps the screen as it was.
roundfailed() {
  [ "$failed" -ne 0 ] || return 1
  import -window root "/tmp/errorflood-round$round.png" && echo "  screenshot: /tmp/errorflood-round$round.png"
}
# sendkey KEY WAIT CONDITION...: presses KEY, up to three times, each time
# waiting up to WAIT seconds for CONDITION; says so when it presses again.
sendkey() {
  local key=$1 wait=$2 try; shift 2
  for try in 1 2 3; do
    [ "$try" -eq 1 ] || echo "  $key pressed again" >&2
    xdotool key "$key"
    waituntil "$wait" "$@" && return 0
  done
  return 1
}

for round in $(seq "$rounds"); do
  "$binary" >/dev/null 2>&1 & program=$!
  window=$(findwindow "$program" Quotra)
  [ -n "$window" ] || { echo "FAILED: round $round: the main window did not appear"; failed=1; break; }
  waituntil 10 activewindow "$window"
  # A is "-", which is no integer; B and C are filled through the Enter walk.
  xdotool type --delay 20 -- '-'; xdotool key Return; xdotool type 3; xdotool key Return; xdotool type 7
  check "round $round: the typing reached the window (B shows 3)" waituntil 10 bshows
  roundfailed && break
  # The window's own top left corner on the screen, as X has it: xdotool's
  # geometry of a framed window adds the frame's offset once more, a title
  # bar lower, and the clicks missed solve once openbox's title font (the
  # desktop's sans, Noto Sans where it is installed) made that bar taller.
  eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "X=" $4} /Absolute upper-left Y/ {print "Y=" $4}')"
  xdotool mousemove $((X + 456 + 37)) $((Y + 336 + 20))
  xdotool click --repeat "$clicks" --delay 0 1
  check "round $round: the clicks opened the error box" waituntil 20 boxopen
  roundfailed && break
  # The user looks at the box before answering it; meanwhile openbox and the
  # program take in the rest of the flood, which is what used to cost the main
  # window its activation once the box was gone.
  sleep 1.5
  check "round $round: Enter answered it" sendkey Return 10 boxclosed
  # When the box gives up the focus, Qt's X11 platform waits a tenth of a
  # second for one of the program's windows to take it, and then counts the
  # program as inactive: a lost activation only shows after that, and the
  # user's Alt+R comes later.
  sleep 1
  check "round $round: then Alt+R reset the window (B shows no text)" sendkey alt+r 3 bempty
  roundfailed && break
  kill "$program" 2>/dev/null; wait "$program" 2>/dev/null
  program=
done
exit "$failed"
