#!/usr/bin/env bash
# Fuzzes the conversion, the solver and the main window's logic with libFuzzer,
# all three at once, each for SECONDS (default 60) on one core, then prints each
# run's executions, coverage and findings. Findings land in build-fuzz/findings/;
# keep each one as a regression case in tests/fuzz/corpus/<target>/.
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUOTRA_FUZZ_DIR:-$root/build-fuzz}
seconds=${1:-60}
targets=(fuzz_conversion fuzz_solver fuzz_interaction)

bash "$root/scripts/setup.sh" clang libclang-rt-14-dev
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQUOTRA_FUZZ=ON -DBUILD_TESTING=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" >/dev/null ||
  { echo "fuzz: configure failed" >&2; exit 1; }
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}" >/dev/null ||
  { echo "fuzz: build failed" >&2; exit 1; }

mkdir -p "$build/findings"
pids=()
for t in "${targets[@]}"; do
  corpus=${t#fuzz_}
  mkdir -p "$build/corpus/$corpus"
  "$build/tests/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
    -artifact_prefix="$build/findings/$t-" "$build/corpus/$corpus" "$root/tests/fuzz/corpus/$corpus" \
    >"$build/$t.log" 2>&1 &
  pids+=($!)
done
# Each fuzzer's own exit status: one that crashes, runs out of memory or is
# killed fails the run even when it leaves no artifact behind.
status=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz: ${targets[$i]} failed (log: $build/${targets[$i]}.log)" >&2
    status=1
  fi
done

for t in "${targets[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/$t.log" | awk '{print $2}')
  cov=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$build/$t.log" | tail -n 1)
  found=$(find "$build/findings" -name "$t-*" | wc -l)
  echo "$t: ${runs:-?} executions, ${cov:-no coverage line}, $found findings"
done
if [ "$status" -ne 0 ] || [ -n "$(find "$build/findings" -type f)" ]; then
  echo "fuzz: findings in $build/findings (logs: $build/*.log)" >&2
  exit 1
fi
