#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Extra arguments go to
# ctest, e.g. `bash scripts/test.sh -R tst_keyfilter`.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUOTRA_BUILD_DIR:-$root/build}

bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
# GUI tests default to Qt's offscreen platform, so no display is needed.
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" "$@"
