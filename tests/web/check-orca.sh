#!/usr/bin/env bash
# The page under the real screen reader: Orca from Debian reads Quotra's page
# in a browser's window (Firefox ESR or Chromium) on an X server, a session
# bus and an accessibility bus of this check's own; check-speech.py drives
# the page by real keys at Orca's pace and checks what Orca says, from its
# debug log (no sound device is needed).
#   bash tests/web/check-orca.sh ENGINE [SITE-FOLDER] [LOG]   (ENGINE: firefox or chromium)
set -uo pipefail
engine=${1:?usage: check-orca.sh firefox|chromium [SITE-FOLDER] [LOG]}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/../system/lib.sh"
site=${2:-$quotraroot/build-web/site}
if [ -z "${QUOTRA_PRIVATE_SESSION:-}" ]; then
  withxserver dbus-run-session -- env QUOTRA_PRIVATE_SESSION=1 bash "$0" "$engine" "$site" "${3:-}"
  exit
fi
work=$(mktemp -d)
chmod 700 "$work"
log=${3:-$work/orca.log}
trap 'stopscreenreader; rm -rf "$work"' EXIT
# The browsers speak to the accessibility bus only when asked to (GTK's
# bridge in Firefox, Chromium's own by its flag, in check-speech.py).
export XDG_RUNTIME_DIR=$work HOME=$work GNOME_ACCESSIBILITY=1
startscreenreader "$log" || exit
/usr/bin/python3 "$here/check-speech.py" "$site" "$engine" "$log"
