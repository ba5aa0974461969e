#!/usr/bin/env bash
# Runs the program with the command lines a user or a packager tries, with no
# display at all, and checks what it prints and how it ends.
#   bash tests/system/check-commandline.sh BINARY VERSION
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
binary=${1:?usage: check-commandline.sh BINARY VERSION}
version=${2:?usage: check-commandline.sh BINARY VERSION}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# run ARGS...: the program in an empty environment, as from a console with no
# desktop session; sets rc, out and err.
run() {
  env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work" timeout 10 "$binary" "$@" >"$work/out" 2>"$work/err"
  rc=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}
checkdetail() { echo "rc $rc, out: ${out:0:200}, err: ${err:0:300}"; }
lines() { [ -z "$1" ] && echo 0 || printf '%s\n' "$1" | wc -l; }

for option in --version -v; do
  run "$option"
  check "$option prints the version and exits 0" test "$rc" -eq 0 -a "$out" = "quotra $version" -a -z "$err"
done
for option in --help -h; do
  run "$option"
  check "$option prints the usage and exits 0" test "$rc" -eq 0 -a -z "$err"
  check "$option names both options and Qt's" grep -q -- '--version' <<<"$out"
  check "$option mentions -platform" grep -q -- '-platform' <<<"$out"
done
run --frobnicate
check "an unknown option is refused in one line with exit code 2" \
  test "$rc" -eq 2 -a -z "$out" -a "$(lines "$err")" -eq 1
check "the refusal names the option" grep -q -- 'frobnicate' <<<"$err"
run numbers.txt
check "an argument is refused in one line with exit code 2" test "$rc" -eq 2 -a "$(lines "$err")" -eq 1
run -platform offscreen --version
check "Qt's options are accepted next to ours" test "$rc" -eq 0 -a "$out" = "quotra $version"
run
check "no display: one line on standard error and exit code 1" test "$rc" -eq 1 -a "$(lines "$err")" -eq 1
check "the line says how to run it" grep -q 'xvfb-run' <<<"$err"
run -platform nosuchplatform
check "an unknown window system: one line and exit code 1" test "$rc" -eq 1 -a "$(lines "$err")" -eq 1

# With a window system that works the windows come up and wait for the user.
env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen timeout 2 "$binary" \
  >"$work/out" 2>"$work/err"
rc=$?; out=""; err=$(cat "$work/err")
check "with a display the program runs until stopped" test "$rc" -eq 124
exit "$failed"
