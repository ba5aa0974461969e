#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: all of them on Qt's
# offscreen platform, the GUI tests once more on a real X server (Xvfb), whose
# focus and paint order differ from offscreen's, and all of them again in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer. Extra arguments
# go to every ctest run, e.g. `bash scripts/test.sh -R tst_keyboard`.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUOTRA_BUILD_DIR:-$root/build}
sanitized=${QUOTRA_ASAN_DIR:-$root/build-asan}

bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
QUOTRA_BUILD_DIR=$sanitized bash "$root/scripts/build.sh" -DQUOTRA_SANITIZE=ON

. "$root/scripts/runtimedir.sh"

echo "test: every test, GUI tests on the offscreen platform"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" "$@"

echo "test: GUI tests on Xvfb"
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
  env QT_QPA_PLATFORM=xcb ctest --test-dir "$build" --output-on-failure -L gui "$@"

echo "test: every test, built with AddressSanitizer and UndefinedBehaviorSanitizer"
ctest --test-dir "$sanitized" --output-on-failure --parallel "$(nproc)" "$@"
