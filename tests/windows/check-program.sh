#!/usr/bin/env bash
# The real quotra.exe under Wine, driven by real keys and clicks through
# xdotool on the Wine desktop, with its results read back through Windows'
# clipboard (which Wine hands to X11): typed input solves 5 x + 3 y = 7, Alt+N
# steps to the next solution, and Alt+F4 ends the program. First the command
# line, asked in the Command Prompt as the README says. Needs startwine
# (tests/windows/lib.sh) to have run.
#   bash tests/windows/check-program.sh QUOTRA.EXE VERSION
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/lib.sh"
program=${1:?usage: check-program.sh QUOTRA.EXE VERSION}
version=${2:?usage: check-program.sh QUOTRA.EXE VERSION}
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT

# The command line as the README tells a Command Prompt user to ask it.
exe=$(winepath -w "$program" 2>/dev/null)
answer=$(wine cmd /c "start /b /wait $exe --version & echo exit %ERRORLEVEL%" 2>/dev/null | tr -d '\r')
check "start /b /wait quotra.exe --version answers in the console, exit 0 ($(echo $answer))" \
  test "$answer" = "$(printf 'quotra %s\nexit 0' "$version")"
answer=$(wine cmd /c "start /b /wait $exe --bogus & echo exit %ERRORLEVEL%" 2>/dev/null | tr -d '\r' | tail -n 1)
check "and a wrong option gives exit 2 there ($answer)" test "$answer" = "exit 2"
# The display language as Windows tells it (Wine takes it from the locale it
# is started in): the help in that language, through a pipe in the language's
# ANSI code page.
for asked in "de_DE.UTF-8 CP1252 Aufruf: quotra [Option]" "ja_JP.UTF-8 CP932 使い方: quotra [オプション]" \
             "ar_EG.UTF-8 CP1256 الاستخدام: quotra [خيار]" "sv_SE.UTF-8 CP1252 Usage: quotra [option]"; do
  read -r locale codepage wanted <<<"$asked"
  answer=$(LC_ALL=$locale LANG=$locale wine cmd /c "start /b /wait $exe --help" 2>/dev/null | head -n 1 | tr -d '\r' |
           iconv -f "$codepage" -t UTF-8)
  check "the help in the display language of $locale ($answer)" test "$answer" = "$wanted"
done

wine "$program" >"$work/program.log" 2>&1 & pid=$!
waitformainwindow "$work" || { echo "FAILED: the main window did not show (seen ${cw:-nothing} x ${ch:-})"; exit 1; }
# The face runs on into the window's frame: the client area (553 x 390) sits
# at its bottom, within a border as wide on every side.
border=$(((cw - 553) / 2))
cx=$((cx + border)) cy=$((cy + ch - border - 390))
echo "main window's client area at $cx,$cy"

# copied X Y: the whole number of the field at (X, Y) of the client area, as a
# double click selects it and Ctrl+C copies it (X keeps the order of the
# events; the clipboard is waited for, up to five seconds).
copied() {
  printf 'marker' | xclip -i -selection clipboard >/dev/null 2>&1
  xdotool mousemove $((cx + $1)) $((cy + $2)) click --repeat 2 --delay 80 1
  xdotool key ctrl+c
  waituntil 5 sh -c '[ "$(xclip -o -selection clipboard 2>/dev/null)" != marker ]'
  xclip -o -selection clipboard 2>/dev/null
}
x=(316 142) y=(316 198)
# shows X Y: the fields x and y show X and Y.
shows() { [ "$(copied "${x[@]}")" = "$1" ] && [ "$(copied "${y[@]}")" = "$2" ]; }
# solve: from a reset window, 5, 3, 7 typed with Enter between and after. Keys
# typed before Wine has handed the window the keyboard are lost, so the whole
# input is typed again until it shows (for up to thirty seconds).
solve() {
  xdotool key alt+r
  xdotool type 5; xdotool key Return; xdotool type 3; xdotool key Return; xdotool type 7; xdotool key Return Return
  shows 2 -1
}

waituntil 30 solve
check "typed 5, 3, 7 and Enter solve it: x is 2 and y is -1" shows 2 -1
xdotool key alt+n
waituntil 10 shows 5 -6
check "Alt+N steps to the next solution: x is 5 and y is -6" shows 5 -6
xdotool key alt+F4
waituntil 10 sh -c "! kill -0 $pid 2>/dev/null"
if kill -0 "$pid" 2>/dev/null; then check "Alt+F4 ends the program" false; else
  wait "$pid"; status=$?; pid=
  check "Alt+F4 ends the program (exit code $status)" test "$status" = 0
fi
exit "$failed"
