#!/usr/bin/env bash
# Configures and builds Quotra in $QUOTRA_BUILD_DIR (default: build/ in the
# project), with warnings as errors. QUOTRA_BUILD_TYPE picks the build type
# (default RelWithDebInfo); tests and benchmarks are built. Arguments are passed to cmake's configure step, so
# a build with clang and Ninja is
#   bash scripts/build.sh -G Ninja -DCMAKE_CXX_COMPILER=clang++
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUOTRA_BUILD_DIR:-$root/build}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${QUOTRA_BUILD_TYPE:-RelWithDebInfo}" \
  -DQUOTRA_WERROR=ON -DBUILD_TESTING=ON -DQUOTRA_BENCH=ON "$@" >/dev/null ||
  { echo "build: cmake configure failed" >&2; exit 1; }
cmake --build "$build" --parallel "$(nproc)" >/dev/null ||
  { echo "build: compilation failed" >&2; exit 1; }
