#!/usr/bin/env bash
# Builds Quotra for the browser on Debian 12 with Debian's emscripten alone:
# the windows made of the page's own elements (webui/) over the same solver
# and interaction code as the desktop's, compiled to WebAssembly, and
#   - build-web/site/: the page and every file it loads;
#   - build-web/quotra-<version>-web.tar.gz: the same folder to unpack on any
#     static web host.
# The build writes the site (webui/CMakeLists.txt, webui/site.cmake), and
# CPack packs it.
# The favicon is drawn by the desktop's icon tool, and the windows' markup and
# style written by the page tool, both built for this machine.
# Installs what it needs (through sudo when not root).
#   bash scripts/build-web.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUOTRA_WEB_BUILD_DIR:-$root/build-web}

say() { echo "build-web: $*"; }
fail() { echo "build-web: $*" >&2; exit 1; }

# Debian's emscripten (3.1.6, with its clang and node), Ninja, fontTools with
# Brotli for the WOFF2 fonts, the Liberation fonts, and Qt's development files
# for the icon tool.
bash "$root/scripts/setup.sh" --build-only emscripten ninja-build python3 fonttools python3-brotli \
  fonts-liberation2 dpkg-dev gzip || fail "could not install the packages it needs"
# emcc's own scripts need Debian's node modules, whichever node is first on PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

mkdir -p "$build/icons"
bash "$root/scripts/makeicons.sh" "$build" "$build/icons" || fail "no favicon"
# The page tool, in the same build for this machine: it writes the windows'
# markup and style from the design.
cmake --build "$build/host" --target makepage >/dev/null || fail "building the page tool (tools/makepage) failed"

# The preset "web" of CMakePresets.json; another build folder,
# QUOTRA_WEB_BUILD_DIR, moves its paths with it.
wasm=$build/wasm
cd "$root" # where cmake finds the presets
cmake --preset web -B "$wasm" -DQUOTRA_FAVICON="$build/icons/32x32/apps/org.quotra.Quotra.png" \
  -DQUOTRA_MAKEPAGE="$build/host/tools/makepage" \
  >"$build/configure.log" 2>&1 || fail "configuring the web build failed; see $build/configure.log"
cmake --build "$wasm" >"$build/build.log" 2>&1 || fail "the web build failed; see $build/build.log"
grep -q -i warning "$build/build.log" && fail "the web build warned; see $build/build.log"

rm -rf "$build/site" "$build"/quotra-*-web.tar.gz
cp -r "$wasm/site" "$build/site"
(cd "$wasm" && cpack -G TGZ -B "$build/cpack") >"$build/package.log" 2>&1 ||
  fail "packing the site failed; see $build/package.log"
mv "$build"/cpack/quotra-*-web.tar.gz "$build/"
rm -rf "$build/cpack"
# The parts' rectangles, for the web pass's checks.
cp "$wasm/webui/page/design.json" "$build/design.json"
say "wrote $build/site and $(ls "$build"/quotra-*-web.tar.gz)"
