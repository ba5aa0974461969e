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
#      of warnings.
# Every pass runs even when an earlier one failed; the summary at the end names
# each pass's result, and the exit code is non-zero when any failed. Extra
# arguments go to every ctest run, e.g. `bash scripts/test.sh -R tst_keyboard`.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUOTRA_BUILD_DIR:-$root/build}
sanitized=${QUOTRA_ASAN_DIR:-$root/build-asan}
release=$root/build-release
clang=$root/build-clang

bash "$root/scripts/setup.sh" || exit 1
. "$root/scripts/runtimedir.sh"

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
xvfb() { xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$@"; }
jobs=$(nproc)

pass "build (GCC, RelWithDebInfo)" bash "$root/scripts/build.sh"
# The screen-reader check runs once, in the first build's offscreen pass.
pass "build with sanitizers" env QUOTRA_BUILD_DIR="$sanitized" bash "$root/scripts/build.sh" -DQUOTRA_SANITIZE=ON \
  -DQUOTRA_ORCA_TEST=OFF
pass "build (GCC, Release)" env QUOTRA_BUILD_DIR="$release" QUOTRA_BUILD_TYPE=Release bash "$root/scripts/build.sh" \
  -DQUOTRA_ORCA_TEST=OFF
pass "build (clang, Debug, Ninja)" env QUOTRA_BUILD_DIR="$clang" QUOTRA_BUILD_TYPE=Debug bash "$root/scripts/build.sh" \
  -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQUOTRA_ORCA_TEST=OFF

pass "every test, GUI tests on the offscreen platform" \
  ctest --test-dir "$build" --output-on-failure --parallel "$jobs" "$@"
pass "GUI tests on Xvfb" xvfb ctest --test-dir "$build" --output-on-failure -L gui "$@"
pass "GUI tests on Wayland (weston)" bash "$root/scripts/weston.sh" \
  ctest --test-dir "$build" --output-on-failure -L gui "$@"
pass "every test, built with AddressSanitizer and UndefinedBehaviorSanitizer" \
  ctest --test-dir "$sanitized" --output-on-failure --parallel "$jobs" "$@"
pass "every test, Release build with GCC" ctest --test-dir "$release" --output-on-failure --parallel "$jobs" "$@"
pass "every test, Debug build with clang" ctest --test-dir "$clang" --output-on-failure --parallel "$jobs" "$@"

echo
echo "test: summary"
printf '  %s\n' "${results[@]}"
exit "$failed"
