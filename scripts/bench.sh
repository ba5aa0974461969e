#!/usr/bin/env bash
# Prints every performance figure: the solver against a plain 64-bit Euclid, and
# the program's start-up, memory and idle wake-ups against a bare Qt window,
# each as the median of repeated runs with its spread and its ratio to the floor.
#   bash scripts/bench.sh [REPETITIONS]     (default 15)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUOTRA_BUILD_DIR:-$root/build}
repetitions=${1:-15}

bash "$root/scripts/setup.sh" python3
bash "$root/scripts/build.sh"
. "$root/scripts/runtimedir.sh"

python3 "$root/bench/report.py" solver "$build/bench/solverbench" "$repetitions"
echo
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
  python3 "$root/bench/report.py" startup "$build/bench/startupprobe_quotra" "$build/bench/startupprobe_bare" "$repetitions"
