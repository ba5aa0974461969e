#!/usr/bin/env bash
# Drives the real program on a Wayland compositor (weston, on an X server of
# its own) with real clicks and keys through xdotool, and sees the result only
# on the screen, as a user would:
#   - no title-bar action ends the program (maximise and resizing on both
#     windows), except closing, which ends it normally;
#   - while the help window is open, a click on the main window changes
#     nothing there and the help window stays in front;
#   - Esc then closes the help window, and the main window is reset.
#   bash tests/system/check-wayland.sh BINARY
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/lib.sh"
. "$here/../../scripts/weston.sh"
binary=${1:?usage: check-wayland.sh BINARY}
for tool in weston Xvfb xdotool import python3; do
  command -v "$tool" >/dev/null || { echo "FAILED: $tool is missing (bash scripts/setup.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
program=
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  stopweston
  [ -n "${QUOTRA_KEEP_SCREENSHOTS:-}" ] && cp "$work"/*.ppm "$QUOTRA_KEEP_SCREENSHOTS"/
  rm -rf "$work"
}
trap cleanup EXIT
startweston || exit 1

shot() { import -depth 8 -window root "ppm:$work/$1.ppm"; }
region() { python3 "$here/screenregion.py" region "$work/$1.ppm" "$2"; }
differ() { python3 "$here/screenregion.py" differ "$work/$1.ppm" "$work/$2.ppm" "${@:3}"; }
alive() { kill -0 "$program" 2>/dev/null; }
click() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool click 1; }
# weston draws its pointer into the screen: before a screenshot that is
# compared, it rests on the empty middle of the panel, where no window goes.
park() { xdotool mousemove 400 12; sleep 0.3; }
face=239,239,239 # the windows' face, and their title bars
paper=255,255,255 # the help text's background

# The main window's outer rectangle (title bar included), once it shows.
# In a sanitizer build: what Qt's Wayland plugin keeps at exit is not a leak
# of the program's (full stacks, so that each is seen to be the plugin's).
LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/wayland-leaks.supp} \
  ASAN_OPTIONS=${ASAN_OPTIONS:-fast_unwind_on_malloc=0} "$binary" >"$work/program.log" 2>&1 &
program=$!
main=
for _ in $(seq 150); do
  sleep 0.2
  shot start
  read -r mx my mw mh <<<"$(region start "$face")"
  [ "${mw:-0}" = 559 ] && [ "${mh:-0}" = 423 ] && { main=1; break; }
done
[ -n "$main" ] || { echo "FAILED: the main window (559 x 423 with its title bar) did not show; seen: ${mw:-none} x ${mh:-none}"; exit 1; }
echo "main window at $mx,$my"
park
shot start

# Qt's title bar: close, maximise, minimise from the right, 18 pixels wide.
click $((mx + mw - 40)) $((my + 15))
sleep 1.5
shot maximised
read -r x y w h <<<"$(region maximised "$face")"
check "maximise on the main window leaves it running, at its size" eval 'alive && [ "$w x $h" = "559 x 423" ]'

# weston's own binding maximises the window with the keyboard: the compositor
# starts it, with no request from the program.
xdotool key super+shift+m
sleep 1.5
shot compositormaximised
read -r x y w h <<<"$(region compositormaximised "$face")"
check "weston's maximise binding on the main window leaves it running, at its size" eval 'alive && [ "$w x $h" = "559 x 423" ]'
read -r mx my mw mh <<<"$(region compositormaximised "$face")" # the compositor may have moved it

xdotool mousemove $((mx + mw - 2)) $((my + mh - 2))
sleep 0.2
xdotool mousedown 1
sleep 0.2
xdotool mousemove $((mx + mw - 2 + 40)) $((my + mh - 2 + 5))
sleep 0.2
xdotool mouseup 1
sleep 1
shot resized
read -r x y w h <<<"$(region resized "$face")"
check "dragging the main window's corner leaves it running, at its size" eval 'alive && [ "$w x $h" = "559 x 423" ]'

# Solve 5 x + 3 y = 7, then open the help window.
xdotool type 5; xdotool key Tab; xdotool type 3; xdotool key Tab; xdotool type 7; xdotool key alt+s
client="$mx $((my + 30)) $mw $((mh - 30))"
solvedshows() { shot solved; alive && [ "$(differ start solved $client)" -gt 100 ]; }
waituntil 20 solvedshows
check "the keys solve the equation (the main window changes)" solvedshows
xdotool key alt+i
help=
for _ in $(seq 100); do
  sleep 0.2
  shot help
  read -r px py pw ph <<<"$(region help "$paper")"
  [ "${pw:-0}" -gt 400 ] && [ "${ph:-0}" -gt 400 ] && { help=1; break; }
done
[ -n "$help" ] || { echo "FAILED: the help window did not show"; exit 1; }
# The help window's outer rectangle, from its text's paper.
hx=$((px - 20)); hy=$((py - 50)); hw=$((pw + 60)); hh=$((ph + 70))
echo "help window at about $hx,$hy"
sleep 0.5
shot help

click $((px + pw + 17 - 40 + 20)) $((py - 17 - 15))
sleep 1.5
shot helpmaximised
check "maximise on the help window leaves it running, at its place and size" \
  eval 'alive && [ "$(region helpmaximised "$paper")" = "$px $py $pw $ph" ]'
xdotool key super+shift+m
sleep 1.5
shot helpcompositormaximised
read -r x y w h <<<"$(region helpcompositormaximised "$paper")"
check "weston's maximise binding on the help window leaves it running, at its size" \
  eval 'alive && [ "$w x $h" = "$pw x $ph" ]'
read -r px py pw ph <<<"$(region helpcompositormaximised "$paper")"
hx=$((px - 20)); hy=$((py - 50))

# A point of the main window's client area that the help window leaves free.
target=
for ((ty = my + 40; ty < my + mh - 10; ty += 20)); do
  for ((tx = mx + 10; tx < mx + mw - 10; tx += 20)); do
    if ((tx < hx || tx >= hx + hw || ty < hy || ty >= hy + hh)); then target="$tx $ty"; break 2; fi
  done
done
if [ -z "$target" ]; then
  check "the help window leaves part of the main window free to click" false
else
  park
  shot beforeclick
  click $target
  sleep 1.5
  park
  shot afterclick
  check "a click on the main window while help is open changes nothing there" \
    eval '[ "$(differ beforeclick afterclick $client $hx $hy $hw $hh)" = 0 ]'
  check "the help window stays open and in front" eval '[ "$(region afterclick "$paper")" = "$px $py $pw $ph" ]'
fi

xdotool key Escape
closed=
for _ in $(seq 100); do
  sleep 0.2
  shot closed
  read -r x y w h <<<"$(region closed "$paper")"
  [ "${w:-0}" -lt 400 ] && { closed=1; break; }
done
check "Esc closes the help window" test -n "$closed"
park
# Only the text cursor in A may differ from the freshly started window.
resetshows() { shot closed; [ "$(differ start closed $client)" -lt 40 ]; }
waituntil 20 resetshows
check "the main window is reset when help closes" resetshows

# On a busy machine weston may still be handing the main window the pointer
# when the first click comes: the close box is clicked again until the
# program has ended (for up to thirty seconds).
ended() { ! kill -0 "$program" 2>/dev/null; }
closeclick() { click $((mx + mw - 17)) $((my + 15)); waituntil 5 ended; }
waituntil 30 closeclick
if alive; then
  check "the close box ends the program" false
else
  wait "$program"; status=$?; program=
  check "the close box ends the program, with exit code 0 (got $status)" test "$status" = 0
fi
if grep -q . "$work/program.log"; then echo "the program wrote:"; cat "$work/program.log"; fi
[ "$failed" = 0 ]
