#!/usr/bin/env bash
# Runs the test command from a fresh clone of this checkout's HEAD while every
# core is kept busy (stress-ng), as a loaded CI machine would run it, and
# prints how it ended and how long it took. Repeat it for runs in a row.
#   bash scripts/test-busy.sh [RUNS]
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-1}
bash "$root/scripts/setup.sh" --build-only stress-ng git || exit 1
status=0
for run in $(seq "$runs"); do
  clone=$(mktemp -d)/quotra
  git clone -q "$root" "$clone" || exit 1
  stress-ng --cpu "$(nproc)" --timeout 7200s >/dev/null 2>&1 & stress=$!
  started=$(date +%s)
  (cd "$clone" && bash .ci/run) >"$clone.log" 2>&1
  result=$?
  kill "$stress" 2>/dev/null; wait "$stress" 2>/dev/null
  echo "test-busy: run $run of $runs at $(git -C "$clone" rev-parse --short HEAD): exit $result" \
       "in $(( $(date +%s) - started )) s (log: $clone.log)"
  [ "$result" -eq 0 ] || status=1
done
exit "$status"
