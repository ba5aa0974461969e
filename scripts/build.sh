#!/usr/bin/env bash
# Configures and builds Quotra with one of the presets of CMakePresets.json
# (default dev: GCC, RelWithDebInfo, hardened, in build/), with warnings as
# errors and the tests and benchmarks built. Further arguments go to cmake's
# configure step; QUOTRA_BUILD_DIR builds in another folder.
#   bash scripts/build.sh [dev|asan|release|clang] [CMAKE-ARGUMENTS...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=dev
case ${1:-} in dev | asan | release | clang) preset=$1; shift ;; esac
if [ -n "${QUOTRA_BUILD_DIR:-}" ]; then
  configure=(--preset "$preset" -B "$QUOTRA_BUILD_DIR") built=("$QUOTRA_BUILD_DIR")
else
  configure=(--preset "$preset") built=(--preset "$preset")
fi
(cd "$root" && cmake "${configure[@]}" "$@" >/dev/null) ||
  { echo "build: cmake configure ($preset) failed" >&2; exit 1; }
(cd "$root" && cmake --build "${built[@]}" --parallel "$(nproc)" >/dev/null) ||
  { echo "build: compilation ($preset) failed" >&2; exit 1; }
