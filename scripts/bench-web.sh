#!/usr/bin/env bash
# The web build's figures against its floor, the same page with the same
# elements, static, with no script and no WebAssembly (bench/webfloor.py,
# bench/webreport.py): the first frame cold and warm, the compressed
# download, the page's memory.
#   bash scripts/bench-web.sh [RUNS]      (10 by default)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/build-web.sh"
bash "$root/scripts/setup.sh" --build-only chromium python3 python3-websocket
/usr/bin/python3 "$root/bench/webfloor.py" "$root/build-web/site" "$root/build-web/site-floor"
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), load $(cut -d' ' -f1-3 /proc/loadavg)"
exec /usr/bin/python3 "$root/bench/webreport.py" "$root/build-web/site" "$root/build-web/site-floor" "${1:-10}"
