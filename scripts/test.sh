#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test:
#   1. all of them on Qt's offscreen platform, in the normal (hardened) build;
#   2. the GUI tests once more on a real X server (Xvfb), whose focus and paint
#      order differ from offscreen's, and on a Wayland compositor (weston,
#      started by scripts/weston.sh), where the compositor places the windows
#      and hands out the keyboard;
#   3. all of them in a build with AddressSanitizer and UndefinedBehaviorSanitizer;
#   4. all of them in a Release build with GCC, and in a Debug build with clang
#      and Ninja, so that the build types and compilers packagers use stay free
#      of warnings;
#   5. the README's package recipe in a bare Debian 12 tree made by debootstrap
#      (tests/system/check-baredebian.sh);
#   6. the Windows build (scripts/build-windows.sh) and, under Wine, its tests,
#      the real program driven by keys, and its installer (tests/windows/run.sh);
#   7. the web build (scripts/build-web.sh: emscripten alone, the windows made
#      of the page's own elements) and its site in Chromium, Firefox and
#      WebKit, driven by real keys, clicks and touches (ctest -L web, each
#      engine's parts of tests/web/check-browser.py).
# Every pass runs even when an earlier one failed; the summary at the end names
# each pass's result, and the exit code is non-zero when any failed.
#   bash scripts/test.sh                    every pass, as CI runs it
#   bash scripts/test.sh --list             the passes by their short names
#   bash scripts/test.sh NAME... [ARGS...]  just those passes (and the builds
#                                           they need); ARGS go to every ctest
#                                           run, e.g. offscreen -R tst_keyboard
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

[ "${1:-}" = --list ] || bash "$root/scripts/setup.sh" || exit 1
. "$root/tests/system/lib.sh"

results=()
failed=0
# pass NAME COMMAND...: runs one pass and records how it ended.
pass() {
  local name=$1; shift
  echo "test: $name"
  if "$@"; then
    results+=("passed: $name")
  else
    results+=("FAILED: $name")
    failed=1
  fi
}
jobs=$(nproc)
cd "$root" # where ctest finds the presets

# waylandgui [CTEST-ARGS...]: the GUI tests on weston. Qt 6.4's Wayland client
# has a race (fixed in later Qt) that now and then aborts a program inside
# libwayland; a test that died of that alone runs once more, and says so.
waylandgui() {
  bash "$root/scripts/weston.sh" ctest --preset dev -L gui "$@" && return 0
  local raced
  raced=$(/usr/bin/python3 "$root/tests/system/knownwaylandrace.py" "$root/build") || return 1
  echo "test: $(echo $raced) aborted in Qt 6.4's Wayland client (wl_proxy_unref, its known race); once more:"
  bash "$root/scripts/weston.sh" ctest --preset dev -L gui "$@" -R "^($(echo $raced | tr ' ' '|'))\$"
}

# The passes, in the order they run, by short name; each runs its function
# run_NAME, after the build of CMakePresets.json it needs (if any).
order=(offscreen xvfb wayland asan release clang baredebian windows web)
declare -A title=(
  [offscreen]="build (GCC, RelWithDebInfo) and every test, GUI tests on the offscreen platform"
  [xvfb]="GUI tests on Xvfb"
  [wayland]="GUI tests on Wayland (weston)"
  [asan]="build with AddressSanitizer and UndefinedBehaviorSanitizer, and every test"
  [release]="Release build with GCC, and every test"
  [clang]="Debug build with clang and Ninja, and every test"
  [baredebian]="the package recipe on a bare Debian 12 (debootstrap)"
  [windows]="the Windows build (MinGW-w64, static Qt), its tests and installer under Wine"
  [web]="the web build (WebAssembly) in Chromium, Firefox and WebKit"
)
# The passes that run on the dev build (build/) without building it.
declare -A ondev=([xvfb]=1 [wayland]=1 [web]=1)

# wholebuild PRESET [CTEST-ARGS...]: a build of CMakePresets.json and its
# tests, as its workflow preset runs them (configure, build, test), on every
# core; with arguments for ctest, the same build and then just those tests.
# (The GUI passes on one X server or compositor run their tests one at a
# time: two programs would take the focus from each other.)
wholebuild() {
  local preset=$1; shift
  if [ $# -eq 0 ]; then
    (export CTEST_PARALLEL_LEVEL=$jobs; workflow "$preset")
  else
    workflow "$([ "$preset" = dev ] && echo build || echo "$preset")" && ctest --preset "$preset" --parallel "$jobs" "$@"
  fi
}
run_offscreen() { pass "${title[offscreen]}" wholebuild dev "$@"; }
run_xvfb() { pass "${title[xvfb]}" withxserver env QT_QPA_PLATFORM=xcb ctest --preset dev -L gui "$@"; }
run_wayland() { pass "${title[wayland]}" waylandgui "$@"; }
run_asan() { pass "${title[asan]}" wholebuild asan "$@"; }
run_release() { pass "${title[release]}" wholebuild release "$@"; }
run_clang() { pass "${title[clang]}" wholebuild clang "$@"; }
# The README's package recipe as a newcomer meets it: a bare Debian 12 tree.
run_baredebian() { pass "${title[baredebian]}" bash "$root/tests/system/check-baredebian.sh"; }
# Windows: the cross build (Qt for Windows from its cache once built), then its
# tests, the real program and the installer under Wine.
run_windows() {
  pass "Windows build (MinGW-w64, static Qt)" bash "$root/scripts/build-windows.sh"
  pass "Windows build under Wine" bash "$root/tests/windows/run.sh"
}
# The browser: the WebAssembly build, then its site in the three engines.
run_web() {
  pass "web build (WebAssembly, the page's own elements)" bash "$root/scripts/build-web.sh"
  pass "web build in Chromium, Firefox and WebKit" ctest --preset web "$@"
}

if [ "${1:-}" = --list ]; then
  for name in "${order[@]}"; do printf '%-11s %s\n' "$name" "${title[$name]}"; done
  exit 0
fi
chosen=() ctestargs=()
for arg in "$@"; do
  if [ -n "${title[$arg]+set}" ]; then chosen+=("$arg"); else ctestargs+=("$arg"); fi
done
[ ${#chosen[@]} -gt 0 ] || chosen=("${order[@]}")
wanted() { local n; for n in "${chosen[@]}"; do [ "$n" = "$1" ] && return 0; done; return 1; }

# The dev build for the passes that use it, unless the offscreen pass builds
# it first; then the passes in their order.
if ! wanted offscreen; then
  for name in "${!ondev[@]}"; do
    if wanted "$name"; then
      pass "build (GCC, RelWithDebInfo)" workflow build
      break
    fi
  done
fi
for name in "${order[@]}"; do
  wanted "$name" && "run_$name" "${ctestargs[@]}"
done

echo
echo "test: summary"
printf '  %s\n' "${results[@]}"
exit "$failed"
