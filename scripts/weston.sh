#!/usr/bin/env bash
# Runs Quotra's programs on Wayland: starts a weston compositor of its own,
# inside an X server of its own (weston's X11 backend), so that a check can
# also send real clicks and keys to it through xdotool, as a user's would.
#   bash scripts/weston.sh COMMAND...   runs COMMAND there and stops both
# Sourced, it offers startweston and stopweston. startweston exports
# WAYLAND_DISPLAY, XDG_RUNTIME_DIR (weston's socket lives there),
# QT_QPA_PLATFORM=wayland, and DISPLAY: the X server weston draws into, where
# xdotool and screenshots reach it.

. "$(dirname "${BASH_SOURCE[0]}")/../tests/system/lib.sh"

# panelshown: weston's shell has drawn its dark panel along the top of the X
# screen, over the light background (a strip of 200 x 10 pixels, dark).
panelshown() {
  [ "$(import -window root ppm:- 2>/dev/null |
       convert - -crop 200x10+500+8 +repage -colorspace Gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info: 2>/dev/null)" \
    -ge 1900 ] 2>/dev/null
}

startweston() {
  startxserver || return 1
  westondir=$(mktemp -d)
  XDG_RUNTIME_DIR=$westondir weston --backend=x11-backend.so --width=1280 --height=1024 --no-config \
    --socket=wayland-quotra --idle-time=0 >"$westondir/weston.log" 2>&1 &
  westonpid=$!
  for _ in $(seq 100); do [ -S "$westondir/wayland-quotra" ] && break; sleep 0.1; done
  [ -S "$westondir/wayland-quotra" ] || { echo "weston.sh: weston did not start" >&2; cat "$westondir/weston.log" >&2; return 1; }
  # The desktop shell draws its panel once it runs; clients started before
  # that get no keyboard. Wait (up to thirty seconds) for the panel's picture
  # along the top of weston's output.
  waituntil 30 panelshown || { echo "weston.sh: weston's shell drew no panel" >&2; cat "$westondir/weston.log" >&2; return 1; }
  # weston moves its pointer by the X pointer's motions, from its own start at
  # the top left corner: pushing both into that corner puts them in step (X
  # keeps the two motions apart and in order).
  if command -v xdotool >/dev/null; then
    xdotool mousemove 1279 1023; xdotool mousemove 0 0
  fi
  export XDG_RUNTIME_DIR=$westondir WAYLAND_DISPLAY=wayland-quotra QT_QPA_PLATFORM=wayland
}

stopweston() {
  kill "$westonpid" 2>/dev/null && wait "$westonpid" 2>/dev/null
  rm -rf "$westondir"
  stopxserver
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -uo pipefail
  [ $# -gt 0 ] || { echo "usage: weston.sh COMMAND..." >&2; exit 2; }
  startweston || exit 1
  "$@"
  status=$?
  stopweston
  exit "$status"
fi
