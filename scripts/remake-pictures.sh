#!/usr/bin/env bash
# Remakes the reference pictures of tst_pictures (tests/ui/pictures/) on each
# of the four platforms the tests run on (offscreen, Xvfb, weston and Windows
# under Wine), after a
# deliberate change to what the windows show. Look at the new pictures before
# committing them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
bash "$root/scripts/setup.sh"
. "$root/tests/system/lib.sh"
workflow build
QUOTRA_REMAKE_PICTURES=1 QT_QPA_PLATFORM=offscreen "$build/tests/ui/tst_pictures"
QUOTRA_REMAKE_PICTURES=1 withxserver env QT_QPA_PLATFORM=xcb "$build/tests/ui/tst_pictures"
QUOTRA_REMAKE_PICTURES=1 bash "$root/scripts/weston.sh" "$build/tests/ui/tst_pictures"
# Windows' own, under Wine, from the Windows build.
bash "$root/scripts/build-windows.sh"
. "$root/tests/windows/lib.sh"
startwine
(cd "$root/build-windows/cross/tests/ui" && QUOTRA_REMAKE_PICTURES=1 bash "$root/tests/windows/wine.sh" ./tst_pictures.exe)
stopwine
ls -l "$root/tests/ui/pictures"
