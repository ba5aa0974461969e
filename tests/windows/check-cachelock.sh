#!/usr/bin/env bash
# Two checkouts' builds at once take turns at the Qt cache: while another
# build holds the cache's lock, scripts/build-windows.sh waits, and once the
# lock is free it goes on and takes Qt from the cache. Needs Qt for Windows in
# the cache (scripts/build-windows.sh has run).
#   bash tests/windows/check-cachelock.sh
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/../system/lib.sh"
cache=${QUOTRA_QT_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/quotra}
work=$(mktemp -d)
holder= build=
trap 'kill $holder $build 2>/dev/null; rm -rf "$work"' EXIT

# The other build: holds the lock until told to stop.
mkfifo "$work/release"
flock "$cache/lock" sh -c "echo held >'$work/held'; read line <'$work/release'" & holder=$!
waituntil 10 test -s "$work/held" || { echo "FAILED: could not take the cache's lock"; exit 1; }
bash "$here/../../scripts/build-windows.sh" --qt-only >"$work/out" 2>&1 & build=$!
waituntil 60 grep -q "waiting for another build" "$work/out"
check "while another build holds the cache, the build waits" grep -q "waiting for another build" "$work/out"
check "and has not taken Qt yet" test "$(grep -c 'from the cache' "$work/out")" -eq 0
echo >"$work/release"
wait "$holder"; holder=
waituntil 60 sh -c "! kill -0 $build 2>/dev/null"
check "once the lock is free, it takes Qt from the cache" grep -q "from the cache" "$work/out"
wait "$build" 2>/dev/null
check "and ends well" test $? -eq 0
build=
exit "$failed"
