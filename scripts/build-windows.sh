#!/usr/bin/env bash
# Builds Quotra for 64-bit Windows on Debian 12, with Debian's packages alone:
#   1. a static Qt for Windows, from Debian's own qt6-base source, built once
#      into a cache folder outside the checkout and reused while the Qt version
#      and the configure line stay the same;
#   2. Quotra and its test programs, cross-built with MinGW-w64 (build-windows/);
#   3. the portable zip and the installer (NSIS), in build-windows/.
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
. "$root/scripts/qtcache.sh"
qtcache_build mingw-static "for Windows" \
  -release -static -static-runtime -platform linux-g++ -xplatform win32-g++ \
  -nomake tests -nomake examples -no-opengl -no-dbus -no-icu -no-zstd -no-openssl -no-vulkan -no-freetype \
  -no-fontconfig -qt-zlib -qt-libpng -no-libjpeg -qt-pcre -qt-harfbuzz -no-feature-network -no-feature-sql \
  -no-feature-xml -no-feature-printsupport -no-feature-concurrent -no-feature-androiddeployqt \
  -no-feature-tabletevent -qt-host-path /usr \
  -- -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DQT_HOST_PATH_CMAKE_DIR="$qthostcmake"
exec 9>&- # the rest is this checkout's own
[ "${1:-}" = --qt-only ] && exit 0

# The icon file, drawn by the icon code in a build for this machine.
mkdir -p "$build"
hostmakeicons "$build" --ico "$build/quotra.ico"

# Quotra and its tests for Windows. CTest runs each test program through
# tests/windows/wine.sh, under Wine.
cross=$build/cross
cmake -S "$root" -B "$cross" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUOTRA_WERROR=ON -DBUILD_TESTING=ON \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR="$qthostcmake" \
  -DQUOTRA_ICO="$build/quotra.ico" -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tests/windows/wine.sh" \
  >"$build/configure.log" 2>&1 || fail "configuring the Windows build failed; see $build/configure.log"
cmake --build "$cross" --parallel "$jobs" >"$build/build.log" 2>&1 || fail "the Windows build failed; see $build/build.log"

# What is handed out: the program stripped, with its licence and how to start it.
version=$(sed -n 's/^project(Quotra VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
stage=$build/quotra-$version-windows-x64
rm -rf "$stage"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/quotra.exe" "$cross/desktop/quotra.exe"
cp "$root/LICENSE" "$stage/LICENSE.txt"
sed 's/$/\r/' "$root/data/windows/README.txt" >"$stage/README.txt"
(cd "$build" && rm -f "$(basename "$stage").zip" && zip -q -r "$(basename "$stage").zip" "$(basename "$stage")") ||
  fail "zip failed"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$build/quotra.ico" -DOUTFILE="$build/quotra-$version-setup.exe" \
  "$root/data/windows/installer.nsi" || fail "makensis failed"
say "wrote $build/$(basename "$stage").zip and $build/quotra-$version-setup.exe"
