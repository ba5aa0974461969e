# Sourced by the scripts that cross-build Quotra (build-windows.sh; build-web.sh
# for the icon alone): a static Qt built from Debian's own qt6-base source, once,
# into a cache folder outside the checkout, and reused while Qt's version and
# the configure line stay the same; and the icon drawn by a build for this
# machine, since makeicons cannot run where it is cross-built.
# The caller sets `root`, `say` and `fail`, then calls qtcache_build.
# The cache is $QUOTRA_QT_CACHE, by default ~/.cache/quotra/ (or $XDG_CACHE_HOME/quotra/);
# builds of two checkouts at once take turns at it (flock on its file "lock").

qtcache=${QUOTRA_QT_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/quotra}
# The version of the installed qt6-base-dev: its host tools (moc, rcc, uic)
# build the cross Qt, so the source must be the same version.
qtversion=$(dpkg-query -W -f='${source:Upstream-Version}' qt6-base-dev | sed 's/+.*//')
qthostcmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

# qtcache_source: the folder of Debian's qt6-base source, fetched once.
qtcache_source() {
  local work=$qtcache/source-$qtversion
  if ! ls -d "$work"/qt6-base-*/ >/dev/null 2>&1; then
    # apt fetches source packages only from deb-src entries: add one for the
    # archive apt already uses, once.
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

# qtcache_build NAME WHAT CONFIGURE-ARGS... -- CMAKE-ARGS...
# Sets qt to the cache folder of that Qt, building it there first when it is
# missing. NAME is the folder's middle part ("mingw-static"), WHAT is how the
# messages name it ("for Windows"). The lock is held until the caller's
# `exec 9>&-`, so that one Qt is built into the cache at a time: a second
# checkout's build waits for the first, then finds its Qt there.
qtcache_build() {
  local name=$1 what=$2; shift 2
  local configure=() cmakeargs=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do configure+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  cmakeargs=("$@")
  local key
  key=$(printf '%s\n' "$qtversion" "${configure[@]}" | sha256sum | cut -c1-12)
  qt=$qtcache/qt-$qtversion-$name-$key

  mkdir -p "$qtcache"
  exec 9>"$qtcache/lock"
  if ! flock -n 9; then
    say "waiting for another build that is using $qtcache"
    flock 9
  fi
  if [ -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    say "Qt $qtversion $what from the cache: $qt"
    return 0
  fi
  say "building Qt $qtversion $what into $qt (once)"
  local started source
  started=$(date +%s)
  source=$(qtcache_source) || exit 1
  rm -rf "$qt.build" "$qt"
  mkdir -p "$qt.build"
  (cd "$qt.build" && "$source/configure" -prefix "$qt" "${configure[@]}" -- -G Ninja "${cmakeargs[@]}" \
     >"$qt.build/configure.log" 2>&1) || fail "Qt's configure failed; see $qt.build/configure.log"
  (cd "$qt.build" && cmake --build . --parallel "$(nproc)" >"$qt.build/build.log" 2>&1) ||
    fail "Qt's build failed; see $qt.build/build.log"
  (cd "$qt.build" && cmake --install . >"$qt.build/install.log" 2>&1) || fail "Qt's install failed"
  rm -rf "$qt.build"
  say "Qt $what built in $(( $(date +%s) - started )) s"
}

# hostmakeicons BUILD ARGUMENTS...: builds makeicons for this machine in
# BUILD/host and runs it with ARGUMENTS (a folder for the PNG sizes, or
# --ico FILE).
hostmakeicons() {
  local host=$1/host; shift
  cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUOTRA_HARDEN=OFF >/dev/null ||
    fail "configuring the build for this machine failed"
  cmake --build "$host" --target makeicons >/dev/null || fail "building makeicons failed"
  (. "$root/tests/system/lib.sh" && QT_QPA_PLATFORM=offscreen "$host/data/makeicons" "$@") || fail "makeicons $* failed"
}
