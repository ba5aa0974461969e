#!/usr/bin/env bash
# Starts the program where the desktop asks for more contrast, as a desktop
# portal says it (a portal of the check's own, tests/system/fakeportal.py, on
# a session bus of its own), and where it does not; takes a screenshot of both
# windows each time, and checks that with more contrast every text stands
# 4.5:1 and every frame 3:1 against the face (contrast.py --more prints each
# ratio). Where the portal says nothing of contrast, GNOME's high-contrast
# switch counts; where it says no, that switch does not. Needs a running X
# server (the test command's Xvfb pass); elsewhere it skips.
#   bash tests/system/check-highcontrast.sh BINARY DESIGN.json
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
binary=${1:?usage: check-highcontrast.sh BINARY DESIGN.json}
design=${2:?usage: check-highcontrast.sh BINARY DESIGN.json}
here=$(dirname "${BASH_SOURCE[0]}")
needxserver
if [ -z "${QUOTRA_PRIVATE_SESSION:-}" ]; then
  # A bus of its own, so that the portal it starts is the only one asked.
  exec dbus-run-session -- env QUOTRA_PRIVATE_SESSION=1 bash "$0" "$@"
fi
work=$(mktemp -d)
portal= shotprogram=
trap 'kill $shotprogram $portal 2>/dev/null; rm -rf "$work"' EXIT

onbus() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.portal.Desktop 2>/dev/null | grep -q true
}
# shoot NAME [SETTING...]: both windows' screenshots as NAME-main.ppm and
# NAME-info.ppm, with a portal that gives the SETTINGs (fakeportal.py's
# arguments), or with none.
shoot() {
  local name=$1 status; shift
  if [ $# -gt 0 ]; then
    /usr/bin/python3 "$here/fakeportal.py" "$@" >/dev/null & portal=$!
    waituntil 30 onbus || { echo "FAILED: the portal did not come on the bus ($name)"; return 1; }
  fi
  shootwindows "$binary" "$work/$name"
  status=$?
  [ -n "$portal" ] && { kill "$portal"; wait "$portal" 2>/dev/null; portal=; }
  return "$status"
}
# same A B: the screenshots of A and B are the same, pixel for pixel.
same() {
  local window
  for window in main info; do
    [ "$(compare -metric AE "$work/$1-$window.ppm" "$work/$2-$window.ppm" null: 2>&1)" = 0 ] || return 1
  done
}

shoot design || exit 1
shoot more org.freedesktop.appearance contrast u 1 || exit 1
shoot gnome org.gnome.desktop.a11y.interface high-contrast b True || exit 1
shoot portalsaysno org.freedesktop.appearance contrast u 0 org.gnome.desktop.a11y.interface high-contrast b True || exit 1
python3 "$here/contrast.py" --more "$design" "$work/design-main.ppm" "$work/more-main.ppm" \
  "$work/design-info.ppm" "$work/more-info.ppm" || failed=1
check "GNOME's high-contrast switch, passed on by the portal, asks for more contrast" same gnome more
check "the portal's own 'no more contrast' outweighs GNOME's switch" same portalsaysno design
exit "$failed"
