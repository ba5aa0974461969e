#!/usr/bin/env bash
# Builds Quotra for the browser (WebAssembly) on Debian 12, with Debian's
# packages alone:
#   1. a static Qt for WebAssembly, from Debian's own qt6-base source under
#      Debian's emscripten, built once into the same cache folder as Qt for
#      Windows (scripts/qtcache.sh) and reused while Qt's version and the
#      configure line stay the same;
#   2. Quotra for WebAssembly (build-web/wasm/);
#   3. the site: build-web/site/, the page and every file it loads, and
#      build-web/quotra-<version>-web.tar.gz, the same folder to unpack on any
#      static web host.
# Installs what it needs (through sudo when not root).
#   bash scripts/build-web.sh [--qt-only | --floor]
# --floor also builds the web benchmark's bare window (bench/web/) and its site,
# build-web/site-floor/, the same page loading that program instead.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUOTRA_WEB_BUILD_DIR:-$root/build-web}

say() { echo "build-web: $*"; }
fail() { echo "build-web: $*" >&2; exit 1; }

# Debian's emscripten (3.1.6, with its clang and node), Ninja, dpkg-dev to
# unpack Qt's source, Qt's host tools of the installed version, and the
# desktop build's Qt, which draws the icon; fontTools, which cuts the fonts down.
bash "$root/scripts/setup.sh" --build-only emscripten ninja-build python3 fonttools dpkg-dev qt6-base-dev-tools gzip ||
  fail "could not install the packages it needs"

# emcc's own scripts need Debian's node modules, whichever node is first on PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emscripten=/usr/share/emscripten
. "$root/scripts/qtcache.sh"

# Qt's CMake for WebAssembly looks for emscripten inside an emsdk folder
# ($EMSDK/upstream/emscripten, or the one named by its .emscripten file).
# Debian has no emsdk: a stand-in that points at Debian's emscripten will do.
export EMSDK=$qtcache/emsdk-debian
mkdir -p "$EMSDK/emscripten"
echo "EMSCRIPTEN_ROOT = 'emscripten'" >"$EMSDK/.emscripten"
ln -sfn /usr/bin/emcc "$EMSDK/emscripten/emcc"
ln -sfn /usr/bin/em++ "$EMSDK/emscripten/em++"
ln -sfn "$emscripten/cmake" "$EMSDK/emscripten/cmake"
toolchain=$emscripten/cmake/Modules/Platform/Emscripten.cmake

# The static Qt for WebAssembly: about 1,800 CPU-seconds the first time.
# Qt 6.4 draws its windows in the browser through WebGL, so OpenGL stays in;
# no threads, so the page needs no cross-origin isolation headers.
qtcache_build wasm-static "for WebAssembly" \
  -release -static -platform linux-g++ -xplatform wasm-emscripten \
  -nomake tests -nomake examples -no-dbus -no-icu -no-zstd -no-openssl -no-vulkan -no-fontconfig -qt-freetype \
  -qt-zlib -qt-libpng -no-libjpeg -qt-pcre -qt-harfbuzz -no-feature-network -no-feature-sql -no-feature-xml \
  -no-feature-printsupport -no-feature-concurrent -no-feature-androiddeployqt -no-feature-tabletevent \
  -no-feature-thread -qt-host-path /usr \
  -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$qthostcmake"
exec 9>&- # the rest is this checkout's own
[ "${1:-}" = --qt-only ] && exit 0

# The favicon, drawn by the icon code in a build for this machine.
mkdir -p "$build/icons"
hostmakeicons "$build" "$build/icons"

# Quotra for WebAssembly.
wasm=$build/wasm
cmake -S "$root" -B "$wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUOTRA_WERROR=ON -DBUILD_TESTING=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$qthostcmake" \
  >"$build/configure.log" 2>&1 || fail "configuring the web build failed; see $build/configure.log"
cmake --build "$wasm" --parallel "$(nproc)" >"$build/build.log" 2>&1 || fail "the web build failed; see $build/build.log"

# The site: the page, its loader and style, the program, the icon. Nothing
# else is loaded, from here or from anywhere.
version=$(sed -n 's/^project(Quotra VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
name=quotra-$version-web
site=$build/site
rm -rf "$site"
mkdir -p "$site"
cp "$root"/data/web/index.html "$root"/data/web/quotra-page.js "$root"/data/web/quotra-page.css "$site/"
cp "$wasm/desktop/quotra.js" "$wasm/desktop/quotra.wasm" "$site/"
cp "$build/icons/32x32/apps/org.quotra.Quotra.png" "$site/favicon.png"
cp "$root/LICENSE" "$site/LICENSE.txt"
cp "$root/data/web/README.txt" "$site/README.txt"
rm -rf "$build/$name"
cp -r "$site" "$build/$name"
tar -C "$build" --owner=0 --group=0 --numeric-owner -czf "$build/$name.tar.gz" "$name"
rm -rf "$build/$name"
say "wrote $site and $build/$name.tar.gz"
[ "${1:-}" = --floor ] || exit 0

floor=$build/floor
cmake -S "$root/bench/web" -B "$floor" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$qthostcmake" >"$build/floor-configure.log" 2>&1 ||
  fail "configuring the bare window failed; see $build/floor-configure.log"
cmake --build "$floor" >"$build/floor-build.log" 2>&1 || fail "building the bare window failed; see $build/floor-build.log"
rm -rf "$site-floor"
mkdir -p "$site-floor"
cp "$site/quotra-page.js" "$site/quotra-page.css" "$site/favicon.png" "$floor/barewindow.js" "$floor/barewindow.wasm" \
  "$site-floor/"
sed 's|<script src="quotra-page.js"></script>|<script src="quotra-page.js" data-program="barewindow"></script>|' \
  "$site/index.html" >"$site-floor/index.html"
grep -q 'data-program="barewindow"' "$site-floor/index.html" || fail "the bare window's page does not name it"
say "wrote $site-floor"
