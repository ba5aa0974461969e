#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quotra.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-program

bash "$root/scripts/setup.sh" --build-only
. "$root/tests/system/lib.sh"
workflow program
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: no display available (DISPLAY is not set); to run without one: xvfb-run -a bash scripts/run.sh" >&2
  exit 1
fi
exec "$build/desktop/quotra"
