#!/usr/bin/env bash
# Real keyboards and selections, as a user's desktop delivers them: on an X
# server of its own with a window manager (openbox), the real program gets
# xdotool's keys and clicks.
#   - With the US international layout (setxkbmap us intl), dead keys compose
#     "é", "~" and "ü": none of it enters an input field, with Qt's default
#     compose input context and with QT_IM_MODULE=compose as desktops set it.
#   - A double click on y = -1 makes "-1" the X11 primary selection (read back
#     with xclip), and a middle click pastes it whole into A.
#   bash tests/system/check-realinput.sh BINARY
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
binary=${1:?usage: check-realinput.sh BINARY}
for tool in Xvfb openbox xdotool setxkbmap xclip; do
  command -v "$tool" >/dev/null || { echo "FAILED: $tool is missing (bash scripts/setup.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
wm= program=
trap 'kill $program $wm 2>/dev/null; stopxserver; rm -rf "$work"' EXIT
startxserver || exit 1
startwm || { echo "FAILED: openbox did not start"; exit 1; }

# start ENV...: the program, with its main window found and active; sets
# program, window and the window's client origin X, Y.
start() {
  env QT_QPA_PLATFORM=xcb "$@" "$binary" >"$work/program.log" 2>&1 &
  program=$!
  window=$(findwindow "$program" Quotra)
  [ -n "$window" ] || { echo "FAILED: the main window did not appear"; return 1; }
  waituntil 20 activewindow "$window" || { echo "FAILED: the main window did not get the keyboard"; return 1; }
  # The client area's place on the screen (xdotool's own adds the frame twice).
  eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "X=" $4} /Absolute upper-left Y/ {print "Y=" $4}')"
}
stop() { kill "$program" 2>/dev/null; wait "$program" 2>/dev/null; program=; }
# Client coordinates of the fields (group box + field + a point inside it).
A=(68 134) y=(316 198)
at() { echo $((X + $1)) $((Y + $2)); }
# X hands the program keys and clicks in the order they were sent, so no key
# needs a pause after the one before; what is waited for (with a bound) is the
# program's answer: a selection, or text in a field.
doubleclick() { xdotool mousemove $(at "$@") click --repeat 2 --delay 80 1; }
# selected: the X11 primary selection now.
selected() { xclip -o -selection primary 2>/dev/null; }
marked() { [ "$(selected)" = marker ]; }
# selection CLICK-X CLICK-Y: the text a double click there selects, waited for
# up to three seconds (nothing, when the selection stays at the marker set
# before: an empty field selects nothing).
selection() {
  printf 'marker' | xclip -i -selection primary >/dev/null 2>&1
  waituntil 3 marked
  doubleclick "$@"
  waituntil 3 sh -c '[ "$(xclip -o -selection primary 2>/dev/null)" != marker ]'
  local text=$(selected)
  [ "$text" = marker ] && text=
  printf '%s' "$text"
}
fieldA() { selection "${A[@]}"; }

setxkbmap -layout us -variant intl || { echo "FAILED: setxkbmap"; exit 1; }
for im in default compose; do
  if [ "$im" = default ]; then start env -u QT_IM_MODULE || exit 1; else start QT_IM_MODULE=compose || exit 1; fi
  for keys in "dead_acute e" "dead_tilde space" "dead_diaeresis u 7"; do
    xdotool key alt+r
    xdotool key $keys
    wanted=${keys//[^0-9]/}
    text=$(fieldA)
    check "input method $im: '$keys' leaves A '${wanted}' (it holds '$text')" test "$text" = "$wanted"
  done
  stop
done
setxkbmap -layout us

start || exit 1
xdotool type 5; xdotool key Return; xdotool type 3; xdotool key Return; xdotool type 7; xdotool key Return Return
text=$(selection "${y[@]}")
check "a double click on y selects \"-1\" whole (the selection is '$text')" test "$text" = "-1"
xdotool key alt+r
xdotool mousemove $(at "${A[@]}") click 2
# The paste asks for the selection when the program takes the click: the
# marker of the next read must wait until A shows what was pasted.
ashows() { [ "$(darkpixels "$window" 60 124 113 20)" -gt 0 ] 2>/dev/null; }
waituntil 10 ashows
text=$(fieldA)
check "a middle click pastes \"-1\" whole into A (it holds '$text')" test "$text" = "-1"
stop
exit "$failed"
