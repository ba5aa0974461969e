#!/usr/bin/env bash
# Serves the web build's site (scripts/build-web.sh) on this computer only, as
# a static web host would (application/wasm, gzip), to try it in a browser:
#   bash scripts/serve-web.sh [PORT]      then open http://127.0.0.1:PORT/ (8000)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
site=$root/build-web/site
[ -f "$site/index.html" ] || bash "$root/scripts/build-web.sh"
exec /usr/bin/python3 "$root/tests/web/serve.py" "$site" --port "${1:-8000}"
