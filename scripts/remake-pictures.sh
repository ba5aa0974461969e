#!/usr/bin/env bash
# Remakes the reference pictures of tst_pictures (tests/ui/pictures/) on each
# of the three platforms the tests run on (offscreen, Xvfb and weston), after a
# deliberate change to what the windows show. Look at the new pictures before
# committing them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUOTRA_BUILD_DIR:-$root/build}
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
. "$root/tests/system/lib.sh"
QUOTRA_REMAKE_PICTURES=1 QT_QPA_PLATFORM=offscreen "$build/tests/ui/tst_pictures"
QUOTRA_REMAKE_PICTURES=1 withxserver env QT_QPA_PLATFORM=xcb "$build/tests/ui/tst_pictures"
QUOTRA_REMAKE_PICTURES=1 bash "$root/scripts/weston.sh" "$build/tests/ui/tst_pictures"
ls -l "$root/tests/ui/pictures"
