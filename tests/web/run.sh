#!/usr/bin/env bash
# The web pass of the test command, after scripts/build-web.sh: the site,
# served on 127.0.0.1, used in Debian's Chromium (headless) through its
# DevTools protocol with real keys and clicks (check-browser.py).
#   bash tests/web/run.sh [SITE-FOLDER]
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
site=${1:-$root/build-web/site}
# Debian's Chromium, and Debian's Python modules for its protocol and for
# the pictures (the scripts run Debian's own python3, whatever is first on PATH).
bash "$root/scripts/setup.sh" --build-only chromium python3 python3-websocket python3-pil || exit 1
[ -f "$site/index.html" ] || { echo "web: no site in $site; run scripts/build-web.sh first" >&2; exit 1; }
keep=$root/build-web/pictures-shown
mkdir -p "$keep"
exec /usr/bin/python3 "$here/check-browser.py" "$site" --keep "$keep"
