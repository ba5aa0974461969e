#!/usr/bin/env bash
# Drives Quotra by keyboard under the real screen reader, Orca from Debian, and
# checks what Orca says, from its debug log (no sound device is needed). Runs on
# an X server and a session bus of its own, with the accessibility bus.
#   bash tests/system/check-orca.sh BINARY [LOG]     (LOG: where to keep Orca's log)
set -uo pipefail
binary=${1:?usage: check-orca.sh BINARY [LOG]}
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
if [ -z "${QUOTRA_PRIVATE_SESSION:-}" ]; then
  withxserver dbus-run-session -- env QUOTRA_PRIVATE_SESSION=1 bash "$0" "$@"
  exit
fi
work=$(mktemp -d)
chmod 700 "$work"
log=${2:-$work/orca.log}
program=
trap 'kill $program 2>/dev/null; stopscreenreader; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work HOME=$work QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
startscreenreader "$log" || exit
"$binary" >/dev/null 2>&1 & program=$!
[ -n "$(findwindow "$program" Quotra)" ] || { echo "FAILED: the main window did not appear"; exit 1; }
sleep 1.5
# The drive goes at Orca's pace: each step waits (up to twenty seconds) until
# Orca has said what the step should make it say, since a busy Orca that is
# behind reads a status only when it gets to it, and one that the next step
# has already replaced is never said.
act() { # act ACTION...: xdotool key names, or "type TEXT"
  while [ $# -gt 0 ]; do
    case $1 in
      type) xdotool type "$2"; shift 2 ;;
      *) xdotool key "$1"; shift ;;
    esac
    sleep 0.3
  done
  sleep 0.9
}
saidmore() { [ "$(spoken "$log" | grep -cF -- "$1")" -gt "$2" ]; } # saidmore MESSAGE COUNT
step() { # step MESSAGE ACTION...: the actions, then MESSAGE said once more
  local message=$1 before
  shift
  before=$(spoken "$log" | grep -cF -- "$message")
  act "$@"
  waituntil 20 saidmore "$message" "$before"
}
step "A is missing" alt+s
step "B is missing" type 5 Return alt+s
step "C is missing" type 3 Return alt+s
step "solution found, x 2, y -1" type 7 Return Return   # Enter walks on to solve, Enter solves
step "solution found, x 5, y -6" alt+n
step "solution found, x 2, y -1" alt+p
step "supply integers A, B and C" alt+r
step "A and B must be unequal to 0" type 0 Return type 3 Return type 7 alt+s
step "supply integers A, B and C" alt+r
step "no solution for this numbers" type 4 Return type 6 Return type 7 alt+s
step "supply integers A, B and C" alt+r
step "A, B, C reduced" type 4 Return type 6 Return type 8 alt+s
step "supply integers A, B and C" alt+r
step "numbers are too big" type 188545019 Return type 35520873 Return type 434919 alt+s
step "supply integers A, B and C" alt+r
step "is not a valid integer value" type - Return type 3 Return type 7 alt+s   # an error box
act Return                                  # answered
step "help text" alt+i                      # help
step "supply integers A, B and C" Escape    # and back, reset: the focus lands in A
# Orca may still be working through what it heard: wait until its log has
# stopped growing for two seconds (half a minute at most).
last=-1 still=0
for _ in $(seq 60); do
  size=$(stat -c %s "$log" 2>/dev/null || echo 0)
  if [ "$size" = "$last" ]; then still=$((still + 1)); else still=0; last=$size; fi
  [ "$still" -ge 4 ] && break
  sleep 0.5
done
kill "$program" 2>/dev/null; program=
stopscreenreader

said=$(spoken "$log")
for message in "A is missing" "B is missing" "C is missing" "solution found, x 2, y -1" "solution found, x 5, y -6" \
               "supply integers A, B and C" "A and B must be unequal to 0" "no solution for this numbers" \
               "A, B, C reduced" "numbers are too big" "is not a valid integer value"; do
  check "Orca said \"$message\"" grep -qF -- "$message" <<<"$said"
done
# After Escape the last control Orca announces is A, the one that has the focus.
lastfocus=$(grep -E ' (text|push button|read only text)\.$' <<<"$said" | tail -n 1)
check "after the help window Orca announced \"A text.\" last (it said \"$lastfocus\")" test "$lastfocus" = "A text."
exit "$failed"
