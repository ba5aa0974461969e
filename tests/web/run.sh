#!/usr/bin/env bash
# The web pass of the test command, after scripts/build-web.sh: the site,
# served on 127.0.0.1, used in the three engines Debian ships with real keys,
# clicks and touches (check-browser.py): Chromium and Firefox ESR headless,
# and WebKitGTK's MiniBrowser on an X server of this pass's own.
#   bash tests/web/run.sh [SITE-FOLDER] [CHECK-BROWSER-ARGUMENTS...]
#   bash tests/web/run.sh --engines firefox --parts errorbox   one part alone
#   bash tests/web/run.sh --setup-only    installs what the pass needs
#   bash tests/web/run.sh --start [--engines E] [--cases C]
#                                 the start from a host that fails (check-start.py)
#   bash tests/web/run.sh --fuzz [--engines E] [--seconds N] [--seed N]
#                                 the seeded fuzz against the reference model (fuzz.py)
# CTest runs each engine's parts one by one (ctest -L web, tests/web/CMakeLists.txt).
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
site=$root/build-web/site
checks=check-browser.py
if [ "${1:-}" = --start ]; then checks=check-start.py; shift; fi
if [ "${1:-}" = --fuzz ]; then checks=fuzz.py; shift; fi
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then site=$1; shift; fi
# The browsers and WebKit's driver, an X server, and Debian's Python modules
# for the protocols and the pictures (the scripts run Debian's own python3,
# whatever is first on PATH).
bash "$root/scripts/setup.sh" --build-only chromium firefox-esr webkit2gtk-driver xvfb xauth xdotool python3 \
  orca at-spi2-core dbus-daemon libglib2.0-bin \
  python3-websocket python3-pil || exit 1
[ "${1:-}" = --setup-only ] && exit 0
[ -f "$site/index.html" ] || { echo "web: no site in $site; run scripts/build-web.sh first" >&2; exit 1; }
keep=$root/build-web/pictures-shown
mkdir -p "$keep"
. "$root/tests/system/lib.sh"
if [ "$checks" != check-browser.py ]; then
  withxserver /usr/bin/python3 "$here/$checks" "$site" "$@"
else
  withxserver /usr/bin/python3 "$here/check-browser.py" "$site" --keep "$keep" "$@"
fi
