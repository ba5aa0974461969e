#!/usr/bin/env bash
# Runs the program in the broken environments users meet, on a real X server
# with a window manager (openbox, started here for the check's duration), and
# checks that it behaves:
#   - without a session bus it starts no process (none outlives it);
#   - a main window destroyed from outside ends the program, as closing it does;
#   - a help window destroyed from outside is a return from it: the main window
#     takes keys again, "info" opens the help window anew, Alt+F4 still ends;
#   - with no usable font it says so in one line on standard error.
# It runs on an X server of its own (Xvfb): a bus that another program once
# started on a shared display would be found and used again, and hide the fault.
#   bash tests/system/check-environment.sh BINARY
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
binary=${1:?usage: check-environment.sh BINARY}
work=$(mktemp -d)
chmod 700 "$work"
wm=
trap 'kill $wm 2>/dev/null; stopxserver; rm -rf "$work"' EXIT
startxserver || exit 1
startwm || { echo "FAILED: openbox did not start"; exit 1; }
# start ENV...: the program in an environment of only what is named, as a
# desktop's launcher without a session would start it; sets program and window.
start() {
  env -i PATH=/usr/bin:/bin HOME="$work" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" XDG_RUNTIME_DIR="$work" \
    QUOTRA_CHECK="$tag" "$@" "$binary" >"$work/out" 2>"$work/err" &
  program=$!
  window=$(findwindow "$program" Quotra)
}
# ended: whether the program has ended (within ten seconds).
ended() { waituntil 10 sh -c "! kill -0 $program 2>/dev/null"; }
# What an autolaunched bus would leave: dbus-launch and the daemon it forks,
# known by the environment they inherit from the program: the test command
# runs other checks meanwhile, whose buses are theirs.
tag=environment-$$-$RANDOM
buses() {
  local pid
  for pid in $(pgrep -f 'dbus-launch|dbus-daemon'); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "QUOTRA_CHECK=$tag" && echo "$pid"
  done
}
start
check "the main window appears" test -n "$window"
sleep 1 # Qt's accessibility looks for the bus once the window is up
xdotool windowclose "$window" 2>/dev/null
check "a main window destroyed from outside ends the program" ended
kill "$program" 2>/dev/null; wait "$program" 2>/dev/null
sleep 0.5
# The help window destroyed from outside.
start
xdotool key --window "$window" alt+i
info=$(findwindow "$program" info)
check "the help window opens" test -n "$info"
xdotool windowclose "$info" 2>/dev/null
waituntil 10 sh -c "! xdotool search --onlyvisible --pid $program --name '^info\$' >/dev/null 2>&1"
# The program hears of the loss in its own time, and a key that comes before
# finds the main window still blocked: Alt+I is pressed again until the help
# window shows, for up to twenty seconds.
helpshows() { xdotool search --onlyvisible --pid "$program" --name '^info$' >/dev/null 2>&1; }
reopen() {
  xdotool windowactivate --sync "$window" 2>/dev/null
  xdotool key alt+i
  waituntil 2 helpshows
}
waituntil 20 reopen
check "after the help window was destroyed from outside, info opens it anew" helpshows
xdotool key Escape
waituntil 10 sh -c "! xdotool search --onlyvisible --pid $program --name '^info\$' >/dev/null 2>&1"
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool key alt+F4
if ended; then
  wait "$program"
  check "and Alt+F4 ends the program, with exit code 0" test $? -eq 0
else
  check "and Alt+F4 ends the program" false
  kill "$program" 2>/dev/null; wait "$program" 2>/dev/null
fi

left=$(buses | tr '\n' ' ')
check "without a session bus no process outlives the program${left:+ (left: $left)}" test -z "$left"

printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/nofonts.conf"
start FONTCONFIG_FILE="$work/nofonts.conf"
sleep 0.5
kill "$program" 2>/dev/null; wait "$program" 2>/dev/null
check "no usable font: said in one line" test "$(grep -c 'no usable font' "$work/err")" -eq 1
check "the line names the package that brings the fonts" grep -q 'fonts-liberation2' "$work/err"

start
sleep 0.5
kill "$program" 2>/dev/null; wait "$program" 2>/dev/null
check "with fonts nothing is said about them" test "$(grep -c 'font' "$work/err")" -eq 0
exit "$failed"
