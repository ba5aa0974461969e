#!/usr/bin/env bash
# The Windows pass of the test command, after scripts/build-windows.sh: under
# Wine, on an X server and Wine desktop of its own,
#   1. every Qt Test program and fuzz replay of the cross build (CTest, one at
#      a time: they share the Wine prefix);
#   2. the real quotra.exe driven by real keys (check-program.sh);
#   3. the installer: install, run, uninstall, and both refused while the
#      program runs (check-installer.sh);
#   4. two builds at once taking turns at the Qt cache (check-cachelock.sh);
#   and, first, that a Qt variable given to one program reaches no other
#   (check-wineenv.sh);
# and, without Wine, the program's hardening (check-hardening.sh).
#   bash tests/windows/run.sh [BUILD-WINDOWS-FOLDER]
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build-windows}
bash "$root/scripts/setup.sh" --build-only wine wine64 xvfb xdotool xclip imagemagick python3 unzip || exit 1
. "$here/lib.sh"
version=$(projectversion "$build/cross") || exit 1
# The program as the zip hands it out.
unpacked=$(mktemp -d)
trap 'stopwine; rm -rf "$unpacked"' EXIT
unzip -q "$build/quotra-$version-windows-x64.zip" -d "$unpacked" || { echo "FAILED: unpacking the zip"; exit 1; }

status=0
bash "$here/check-hardening.sh" "$build/cross/desktop/quotra.exe" || status=1
startwine || exit 1
holdwine || exit 1
bash "$here/check-wineenv.sh" || status=1
(cd "$build/cross" && ctest --output-on-failure --timeout 240) || status=1
bash "$here/check-program.sh" "$unpacked/quotra-$version-windows-x64/quotra.exe" "$version" || status=1
# The installer's checks wait for every Windows program to end.
releasewine
bash "$here/check-installer.sh" "$build/quotra-$version-setup.exe" "$version" || status=1
bash "$here/check-cachelock.sh" || status=1
exit "$status"
