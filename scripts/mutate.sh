#!/usr/bin/env bash
# Proves that the tests bite: plants each fault of the list in scripts/mutate.py
# in a copy of the source (build-mutate/src), one at a time, builds it and runs
# the tests meant to catch it, on offscreen and on Xvfb, and prints which were
# caught. Exit code 1 when a fault that is not equivalent survives.
#   bash scripts/mutate.sh [NAME-SUBSTRING ...]   (only the faults whose name holds one)
# The copy is built like the test command's Debug pass in one respect: with
# -D_GLIBCXX_ASSERTIONS, which checks every index into a standard container.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$root/build-mutate
bash "$root/scripts/setup.sh" python3 rsync
mkdir -p "$work/src"
# By content, not by time: a file copied again gets a new time, so the build
# sees every change, and an unchanged one keeps its old time.
rsync -rl --checksum --delete --exclude '/build*' --exclude '/.git' "$root/" "$work/src/"
cmake -S "$work/src" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOTRA_WERROR=ON -DBUILD_TESTING=ON \
  -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS >/dev/null
cmake --build "$work/build" --parallel "$(nproc)" >/dev/null
. "$root/tests/system/lib.sh"
withxserver python3 "$root/scripts/mutate.py" "$work/src" "$work/build" "$@"
