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
  sleep 0.5
  # The client area's place on the screen (xdotool's own adds the frame twice).
  eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "X=" $4} /Absolute upper-left Y/ {print "Y=" $4}')"
}
stop() { kill "$program" 2>/dev/null; wait "$program" 2>/dev/null; program=; }
# Client coordinates of the fields (group box + field + a point inside it).
A=(68 134) y=(316 198)
at() { echo $((X + $1)) $((Y + $2)); }
doubleclick() { xdotool mousemove $(at "$@"); sleep 0.2; xdotool click --repeat 2 --delay 80 1; sleep 0.3; }
# selected: the X11 primary selection now.
selected() { xclip -o -selection primary 2>/dev/null; }
# fieldA: A's text, as a double click on it selects it (or nothing, when the
# selection stays at the marker set before).
fieldA() {
  printf 'marker' | xclip -i -selection primary >/dev/null 2>&1
  sleep 0.2
  doubleclick "${A[@]}"
  local text=$(selected)
  [ "$text" = marker ] && text=
  printf '%s' "$text"
}

setxkbmap -layout us -variant intl || { echo "FAILED: setxkbmap"; exit 1; }
for im in default compose; do
  if [ "$im" = default ]; then start env -u QT_IM_MODULE || exit 1; else start QT_IM_MODULE=compose || exit 1; fi
  for keys in "dead_acute e" "dead_tilde space" "dead_diaeresis u 7"; do
    xdotool key alt+r; sleep 0.3
    xdotool key $keys; sleep 0.3
    wanted=${keys//[^0-9]/}
    text=$(fieldA)
    check "input method $im: '$keys' leaves A '${wanted}' (it holds '$text')" test "$text" = "$wanted"
  done
  stop
done
setxkbmap -layout us

start || exit 1
xdotool type 5; xdotool key Return; xdotool type 3; xdotool key Return; xdotool type 7; xdotool key Return Return
sleep 0.5
doubleclick "${y[@]}"
check "a double click on y selects \"-1\" whole (the selection is '$(selected)')" test "$(selected)" = "-1"
xdotool key alt+r; sleep 0.3
xdotool mousemove $(at "${A[@]}"); sleep 0.2; xdotool click 2; sleep 0.3
text=$(fieldA)
check "a middle click pastes \"-1\" whole into A (it holds '$text')" test "$text" = "-1"
stop
exit "$failed"
