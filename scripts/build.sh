#!/usr/bin/env bash
# Configures and builds Quotra in $QUOTRA_BUILD_DIR (default: build/ in the
# project). Arguments are passed to cmake's configure step.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUOTRA_BUILD_DIR:-$root/build}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=${QUOTRA_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null ||
  { echo "build: cmake configure failed" >&2; exit 1; }
cmake --build "$build" --parallel "$(nproc)" >/dev/null ||
  { echo "build: compilation failed" >&2; exit 1; }
