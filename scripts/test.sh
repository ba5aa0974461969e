#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: all of them on Qt's
# offscreen platform, then the GUI tests once more on a real X server (Xvfb),
# whose focus and paint order differ from offscreen's. Extra arguments go to
# both ctest runs, e.g. `bash scripts/test.sh -R tst_keyboard`.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUOTRA_BUILD_DIR:-$root/build}

bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"

# Qt wants a private runtime folder; CI machines often have none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
fi

echo "test: every test, GUI tests on the offscreen platform"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" "$@"

echo "test: GUI tests on Xvfb"
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
  env QT_QPA_PLATFORM=xcb ctest --test-dir "$build" --output-on-failure -L gui "$@"
