#!/usr/bin/env bash
# The real quotra.exe under Wine, driven by real keys and clicks through
# xdotool on the Wine desktop, with its results read back through Windows'
# clipboard (which Wine hands to X11): typed input solves 5 x + 3 y = 7, Alt+N
# steps to the next solution, and Alt+F4 ends the program. Needs startwine
# (tests/windows/lib.sh) to have run.
#   bash tests/windows/check-program.sh QUOTRA.EXE
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/../system/lib.sh"
program=${1:?usage: check-program.sh QUOTRA.EXE}
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
face=245,245,245 # the windows' face in Windows' own palette

wine "$program" >"$work/program.log" 2>&1 & pid=$!
client=
for _ in $(seq 50); do
  sleep 0.2
  import -depth 8 -window root "ppm:$work/start.ppm" 2>/dev/null || continue
  read -r cx cy cw ch <<<"$(python3 "$here/../system/screenregion.py" region "$work/start.ppm" "$face")"
  [ "${cw:-0}" -ge 540 ] && [ "${ch:-0}" -ge 380 ] && { client=1; break; }
done
[ -n "$client" ] || { echo "FAILED: the main window did not show (seen ${cw:-nothing} x ${ch:-})"; exit 1; }
# The face runs on into the window's frame: the client area (553 x 390) sits
# at its bottom, within a border as wide on every side.
border=$(((cw - 553) / 2))
cx=$((cx + border)) cy=$((cy + ch - border - 390))
echo "main window's client area at $cx,$cy"
sleep 0.5

# copied X Y: the whole number of the field at (X, Y) of the client area, as a
# double click selects it and Ctrl+C copies it.
copied() {
  printf 'marker' | xclip -i -selection clipboard >/dev/null 2>&1
  xdotool mousemove $((cx + $1)) $((cy + $2)); sleep 0.2
  xdotool click --repeat 2 --delay 80 1; sleep 0.3
  xdotool key ctrl+c; sleep 0.5
  xclip -o -selection clipboard 2>/dev/null
}
x=(316 142) y=(316 198)

xdotool type 5; xdotool key Return; xdotool type 3; xdotool key Return; xdotool type 7; xdotool key Return Return
sleep 1
check "typed 5, 3, 7 and Enter solve it: x is 2" test "$(copied "${x[@]}")" = 2
check "and y is -1" test "$(copied "${y[@]}")" = -1
xdotool key alt+n; sleep 0.5
check "Alt+N steps to the next solution: x is 5" test "$(copied "${x[@]}")" = 5
check "and y is -6" test "$(copied "${y[@]}")" = -6
xdotool key alt+F4
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then check "Alt+F4 ends the program" false; else
  wait "$pid"; status=$?; pid=
  check "Alt+F4 ends the program (exit code $status)" test "$status" = 0
fi
exit "$failed"
