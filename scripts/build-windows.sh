#!/usr/bin/env bash
# Builds Quotra for 64-bit Windows on Debian 12, with Debian's packages alone:
#   1. a static Qt for Windows, from Debian's own qt6-base source, built once
#      into a cache folder outside the checkout and reused while the Qt version
#      and the configure line stay the same;
#   2. Quotra and its test programs, cross-built with MinGW-w64 (build-windows/);
#   3. the portable zip (CPack) and the installer (NSIS), in build-windows/,
#      both by the build's own rules (data/windows/package.cmake).
# Installs what it needs (through sudo when not root).
#   bash scripts/build-windows.sh [--qt-only]
# The cache is $QUOTRA_QT_CACHE, by default ~/.cache/quotra/ (see scripts/qtcache.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUOTRA_WINDOWS_BUILD_DIR:-$root/build-windows}
jobs=$(nproc)

say() { echo "build-windows: $*"; }
fail() { echo "build-windows: $*" >&2; exit 1; }

# What the build needs besides what scripts/setup.sh installs for Linux: the
# cross compiler, NSIS, zip, and dpkg-dev to unpack Debian's Qt source.
bash "$root/scripts/setup.sh" --build-only g++-mingw-w64-x86-64-posix nsis zip dpkg-dev ninja-build python3 \
  libqt6widgets6 qt6-base-dev-tools || fail "could not install the packages it needs"

# The static Qt for Windows (scripts/qtcache.sh): about 2,500 CPU-seconds,
# 20 minutes on 2 cores, the first time.
qthostcmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
qt=$(bash "$root/scripts/qtcache.sh" mingw-static "for Windows" \
  -release -static -static-runtime -platform linux-g++ -xplatform win32-g++ \
  -nomake tests -nomake examples -no-opengl -no-dbus -no-icu -no-zstd -no-openssl -no-vulkan -no-freetype \
  -no-fontconfig -qt-zlib -qt-libpng -no-libjpeg -qt-pcre -qt-harfbuzz -no-feature-network -no-feature-sql \
  -no-feature-xml -no-feature-printsupport -no-feature-concurrent -no-feature-androiddeployqt \
  -no-feature-tabletevent -qt-host-path /usr \
  -- -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DQT_HOST_PATH_CMAKE_DIR="$qthostcmake") ||
  fail "no Qt for Windows"
[ "${1:-}" = --qt-only ] && exit 0

# The icon file, drawn by the icon code in a build for this machine.
mkdir -p "$build"
bash "$root/scripts/makeicons.sh" "$build" --ico "$build/quotra.ico" || fail "no icon file"

# Quotra and its tests for Windows (the preset "windows" of CMakePresets.json;
# another build folder, QUOTRA_WINDOWS_BUILD_DIR, moves its paths with it).
# CTest runs each test program through tests/windows/wine.sh, under Wine.
cross=$build/cross
QUOTRA_WINDOWS_QT=$qt cmake --preset windows -B "$cross" -DQUOTRA_ICO="$build/quotra.ico" -DQUOTRA_PACKAGE_DIR="$build" \
  >"$build/configure.log" 2>&1 || fail "configuring the Windows build failed; see $build/configure.log"
cmake --build "$cross" --parallel "$jobs" >"$build/build.log" 2>&1 || fail "the Windows build failed; see $build/build.log"

# What is handed out (data/windows/package.cmake): the zip and the installer.
rm -f "$build"/quotra-*-windows-x64.zip "$build"/quotra-*-setup.exe
(cd "$cross" && cpack -B "$build" >"$build/package.log" 2>&1) || fail "cpack failed; see $build/package.log"
cmake --build "$cross" --target installer >>"$build/package.log" 2>&1 || fail "the installer failed; see $build/package.log"
rm -rf "$build/_CPack_Packages"
say "wrote $(ls "$build"/quotra-*-windows-x64.zip) and $(ls "$build"/quotra-*-setup.exe)"
