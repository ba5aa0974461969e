#!/usr/bin/env bash
# A static Qt for a cross build (Windows), built from Debian's own qt6-base
# source once, into a cache folder outside the checkout, and reused while Qt's
# version and the configure line stay the same. Prints the Qt's folder, to
# give to CMake as the prefix; says what it does on standard error.
#   bash scripts/qtcache.sh NAME WHAT CONFIGURE-ARGS... -- CMAKE-ARGS...
# NAME is the folder's middle part ("mingw-static"), WHAT is how the messages
# name it ("for Windows"); the arguments go to Qt's configure and, after --,
# to its CMake.
# The cache is $QUOTRA_QT_CACHE, by default ~/.cache/quotra/ (or
# $XDG_CACHE_HOME/quotra/). Builds of two checkouts at once take turns at it
# (flock on its file "lock"): the second waits for the first, then finds its Qt
# there. Debian's source comes by apt-get source; where apt has no deb-src
# entry, the script adds its own, /etc/apt/sources.list.d/quotra-deb-src.sources,
# for the archive apt already uses (through sudo when not root).
set -euo pipefail
say() { echo "qtcache: $*" >&2; }
fail() { echo "qtcache: $*" >&2; exit 1; }
[ $# -ge 2 ] || fail "usage: qtcache.sh NAME WHAT CONFIGURE-ARGS... -- CMAKE-ARGS..."
name=$1 what=$2; shift 2
configure=() cmakeargs=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do configure+=("$1"); shift; done
[ $# -gt 0 ] && shift
cmakeargs=("$@")

cache=${QUOTRA_QT_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/quotra}
# The version of the installed qt6-base-dev: its host tools (moc, rcc, uic)
# build the cross Qt, so the source must be the same version.
qtversion=$(dpkg-query -W -f='${source:Upstream-Version}' qt6-base-dev | sed 's/+.*//')
key=$(printf '%s\n' "$qtversion" "${configure[@]}" | sha256sum | cut -c1-12)
qt=$cache/qt-$qtversion-$name-$key

# The folder of Debian's qt6-base source, fetched once.
qtsource() {
  local work=$cache/source-$qtversion
  if ! ls -d "$work"/qt6-base-*/ >/dev/null 2>&1; then
    # apt fetches source packages only from deb-src entries.
    if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
      local list=/etc/apt/sources.list.d/quotra-deb-src.sources sudo=()
      [ "$(id -u)" -eq 0 ] || sudo=(sudo)
      sed -n '/^Types:/,$p' /etc/apt/sources.list.d/debian.sources | sed 's/^Types: deb$/Types: deb-src/' |
        "${sudo[@]}" tee "$list" >/dev/null
      "${sudo[@]}" apt-get update -q >/dev/null || fail "apt-get update failed"
    fi
    mkdir -p "$work"
    # The source of the installed version, or the archive's own when that one is gone.
    (cd "$work" && { apt-get source -q "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" ||
                     apt-get source -q qt6-base; } >"$work/source.log" 2>&1) ||
      fail "apt-get source qt6-base failed; see $work/source.log"
  fi
  ls -d "$work"/qt6-base-*/ | head -n 1
}

mkdir -p "$cache"
exec 9>"$cache/lock"
if ! flock -n 9; then
  say "waiting for another build that is using $cache"
  flock 9
fi
if [ -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  say "Qt $qtversion $what from the cache: $qt"
  echo "$qt"
  exit 0
fi
say "building Qt $qtversion $what into $qt (once)"
started=$(date +%s)
source=$(qtsource)
rm -rf "$qt.build" "$qt"
mkdir -p "$qt.build"
(cd "$qt.build" && "$source/configure" -prefix "$qt" "${configure[@]}" -- -G Ninja "${cmakeargs[@]}" \
   >"$qt.build/configure.log" 2>&1) || fail "Qt's configure failed; see $qt.build/configure.log"
(cd "$qt.build" && cmake --build . --parallel "$(nproc)" >"$qt.build/build.log" 2>&1) ||
  fail "Qt's build failed; see $qt.build/build.log"
(cd "$qt.build" && cmake --install . >"$qt.build/install.log" 2>&1) || fail "Qt's install failed"
rm -rf "$qt.build"
say "Qt $what built in $(( $(date +%s) - started )) s"
echo "$qt"
