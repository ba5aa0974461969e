#!/usr/bin/env bash
# Drives Quotra by keyboard under the real screen reader, Orca from Debian, and
# checks what Orca says, from its debug log (no sound device is needed). Runs on
# an X server and a session bus of its own, with the accessibility bus.
# With a catalogue, Quotra speaks its language (LANGUAGE, as a user's system
# would ask) and what Orca must say, and the keys pressed, are that
# catalogue's; Orca itself keeps its own language.
#   bash tests/system/check-orca.sh BINARY [LOG [CATALOGUE]]   (LOG: where to keep Orca's log)
set -uo pipefail
binary=${1:?usage: check-orca.sh BINARY [LOG [CATALOGUE]]}
catalogue=${3:-}
# textof TEXT: the program's text in the catalogue's language (a text of one line).
textof() {
  if [ -z "$catalogue" ]; then printf '%s' "$1"; return; fi
  awk -v id="msgid \"$1\"" '$0 == id { getline; sub(/^msgstr "/, ""); sub(/"$/, ""); print; exit }' "$catalogue"
}
# key CAPTION: Alt with the caption's marked letter; keyof LETTER: an arrow's.
key() { local c; c=$(textof "$1"); c=${c#*&}; printf 'alt+%s' "${c:0:1}"; }
keyof() {
  if [ -z "$catalogue" ]; then printf 'alt+%s' "$1"; return; fi
  printf 'alt+%s' "$(awk -v id="msgid \"$1\"" 'prev == "msgctxt \"key\"" && $0 == id { getline; sub(/^msgstr "/, ""); sub(/"$/, ""); print; exit } { prev = $0 }' "$catalogue")"
}
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
if [ -z "${QUOTRA_PRIVATE_SESSION:-}" ]; then
  withxserver dbus-run-session -- env QUOTRA_PRIVATE_SESSION=1 bash "$0" "$@"
  exit
fi
work=$(mktemp -d)
chmod 700 "$work"
log=${2:-$work/orca.log}
[ -z "$catalogue" ] || export QUOTRA_LANGUAGE=$(sed -n 's/^"Language: \(.*\)\\n"$/\1/p' "$catalogue")
program=
trap 'kill $program 2>/dev/null; stopscreenreader; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work HOME=$work QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
startscreenreader "$log" || exit
env ${QUOTRA_LANGUAGE:+LANGUAGE=$QUOTRA_LANGUAGE} "$binary" >/dev/null 2>&1 & program=$!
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
solve=$(key "&solve") reset=$(key "&reset") info=$(key "&info") next=$(keyof n) previous=$(keyof p)
supply=$(textof "supply integers A, B and C") found=$(textof "solution found")
# The conversion error's words after the user's text.
notvalid=$(textof "'%s' is not a valid integer value"); notvalid=${notvalid#*%s}; notvalid=${notvalid#* }
step "$(textof "A is missing")" "$solve"
step "$(textof "B is missing")" type 5 Return "$solve"
step "$(textof "C is missing")" type 3 Return "$solve"
step "$found, x 2, y -1" type 7 Return Return   # Enter walks on to solve, Enter solves
step "$found, x 5, y -6" "$next"
step "$found, x 2, y -1" "$previous"
step "$supply" "$reset"
step "$(textof "A and B must be unequal to 0")" type 0 Return type 3 Return type 7 "$solve"
step "$supply" "$reset"
step "$(textof "no solution for this numbers")" type 4 Return type 6 Return type 7 "$solve"
step "$supply" "$reset"
step "$(textof "A, B, C reduced")" type 4 Return type 6 Return type 8 "$solve"
step "$supply" "$reset"
step "$(textof "numbers are too big")" type 188545019 Return type 35520873 Return type 434919 "$solve"
step "$supply" "$reset"
step "$notvalid" type - Return type 3 Return type 7 "$solve"   # an error box
act Return                                  # answered
step "$(textof "help text")" "$info"            # help
step "$supply" Escape                       # and back, reset: the focus lands in A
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
for message in "$(textof "A is missing")" "$(textof "B is missing")" "$(textof "C is missing")" "$found, x 2, y -1" \
               "$found, x 5, y -6" "$supply" "$(textof "A and B must be unequal to 0")" \
               "$(textof "no solution for this numbers")" "$(textof "A, B, C reduced")" "$(textof "numbers are too big")" \
               "$notvalid"; do
  check "Orca said \"$message\"" grep -qF -- "$message" <<<"$said"
done
# After Escape the last control Orca announces is A, the one that has the focus.
lastfocus=$(grep -E ' (text|push button|read only text)\.$' <<<"$said" | tail -n 1)
check "after the help window Orca announced \"A text.\" last (it said \"$lastfocus\")" test "$lastfocus" = "A text."
exit "$failed"
