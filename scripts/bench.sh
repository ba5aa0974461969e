#!/usr/bin/env bash
# Prints every performance figure: the solver against a plain extended Euclid,
# and the program's start-up, memory, threads and idle system calls against a
# bare Qt window, measured from outside on a private Xvfb; each as the median of
# repeated runs with its spread and its ratio to the floor of the same run.
# Prints the machine it ran on first: absolute times differ between machines
# (processor, frequency, load), the ratios to a floor of the same run much less.
#   bash scripts/bench.sh [REPETITIONS [START-UPS]]   (defaults 15 and 40)
# A start-up varies more from one run to the next than a solver's repetition
# (by a tenth either way: process creation, the X server, the page cache), so
# its median is taken over more runs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
repetitions=${1:-15}
startups=${2:-40}

bash "$root/scripts/setup.sh" python3
. "$root/tests/system/lib.sh"
workflow build

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), load $(cut -d' ' -f1-3 /proc/loadavg)"
python3 "$root/bench/report.py" solver "$build/bench/solverbench" "$repetitions"
echo
python3 "$root/bench/report.py" startup "$build/desktop/quotra" "$build/bench/barewindow" "$startups"
