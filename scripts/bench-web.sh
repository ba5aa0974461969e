#!/usr/bin/env bash
# The web build's figures against its floor, the same page with the same
# elements, static, with no script and no WebAssembly (bench/webfloor.py,
# bench/webreport.py): the first frame cold and warm, the compressed
# download, the page's memory. With --against COMMIT, against that commit's
# own page instead, built in a worktree by that commit's own build-web.sh
# (its figures as fractions of that page's, with no bounds). With --slow, the
# start on a slow phone instead (bench/webslow.py): a first key and a first
# solve, and the first frame, over a slow line on a slowed processor, against
# the floor that answers "solve" with a few lines of script.
#   bash scripts/bench-web.sh [RUNS] [--against COMMIT | --slow]      (RUNS: 10 by default)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=10 against= slow=
while [ $# -gt 0 ]; do
  case $1 in
    --against) against=$2; shift 2 ;;
    --slow) slow=1; shift ;;
    *) runs=$1; shift ;;
  esac
done
bash "$root/scripts/build-web.sh"
bash "$root/scripts/setup.sh" --build-only chromium python3 python3-websocket python3-pil git
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), load $(cut -d' ' -f1-3 /proc/loadavg)"
if [ -n "$against" ]; then
  earlier=$root/build-web/against
  git -C "$root" worktree remove --force "$earlier" 2>/dev/null || rm -rf "$earlier"
  git -C "$root" worktree add --detach "$earlier" "$against" >/dev/null
  trap 'git -C "$root" worktree remove --force "$earlier"' EXIT
  (cd "$earlier" && QUOTRA_WEB_BUILD_DIR="$earlier/build-web" bash scripts/build-web.sh) >"$root/build-web/against.log" 2>&1 ||
    { echo "bench-web: building $against's page failed; see $root/build-web/against.log" >&2; exit 1; }
  echo "against $(git -C "$root" rev-parse --short "$against")'s page"
  /usr/bin/python3 "$root/bench/webreport.py" "$root/build-web/site" "$earlier/build-web/site" "$runs" --against
  exit
fi
if [ -n "$slow" ]; then
  /usr/bin/python3 "$root/bench/webfloor.py" "$root/build-web/site" "$root/build-web/site-floor-solving" --solving
  exec /usr/bin/python3 "$root/bench/webslow.py" "$root/build-web/site" "$root/build-web/site-floor-solving" "$runs"
fi
/usr/bin/python3 "$root/bench/webfloor.py" "$root/build-web/site" "$root/build-web/site-floor"
exec /usr/bin/python3 "$root/bench/webreport.py" "$root/build-web/site" "$root/build-web/site-floor" "$runs"
