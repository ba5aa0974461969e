#!/usr/bin/env bash
# The desktop's first frame in English and in Japanese against the program
# before it spoke other languages (the commit before them, LANGUAGES_BASE,
# built once in a worktree of its own under build-bench/), each the median of
# RUNS interleaved start-ups on a private Xvfb.
#   bash scripts/bench-languages.sh [RUNS]     (default 40)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-40}
base=8ded222 # the last commit with the English texts alone
bash "$root/scripts/setup.sh" python3 strace fonts-noto-cjk
. "$root/tests/system/lib.sh"
workflow build
earlier=$root/build-bench/$base
if [ ! -x "$earlier/build/desktop/quotra" ]; then
  rm -rf "$earlier"
  git -C "$root" worktree add --force --detach "$earlier" "$base" >/dev/null
  cmake -S "$earlier" -B "$earlier/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$earlier/build" -j "$(nproc)" --target quotra >/dev/null
fi
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), load $(cut -d' ' -f1-3 /proc/loadavg)"
python3 "$root/bench/report.py" languages "$earlier/build/desktop/quotra" "$root/build/desktop/quotra" "$runs"
