#!/usr/bin/env bash
# Checks a built binary for the hardening the build asks for: a position-
# independent executable, full RELRO (read-only relocations, bound at start),
# stack protection and, in builds that optimise, fortified C library calls.
# COMPILE-COMMANDS is the build's compile_commands.json, which every generator
# writes; FORTIFY is "fortify" where the build type asks for fortification and
# "nofortify" where it does not (Debug: fortification needs the optimiser).
#   bash tests/system/check-hardening.sh BINARY [COMPILE-COMMANDS [FORTIFY]]
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
binary=${1:?usage: check-hardening.sh BINARY [COMPILE-COMMANDS [FORTIFY]]}
commands=${2:-}
fortify=${3:-fortify}
header=$(readelf -hW "$binary")
programs=$(readelf -lW "$binary")
dynamic=$(readelf -dW "$binary")
symbols=$(readelf -sW --dyn-syms "$binary")

check "position-independent executable" grep -q 'Type: *DYN' <<<"$header"
check "RELRO segment" grep -q 'GNU_RELRO' <<<"$programs"
check "immediate binding (full RELRO)" grep -Eq 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic"
check "stack protector" grep -q '__stack_chk_fail' <<<"$symbols"
# Fortification turns a call such as memcpy into __memcpy_chk where the size of
# the destination is known at compile time. C++ code often makes no such call,
# and then the binary cannot show it: the compile flags must.
fortified=$(grep -Eo '__[a-z0-9_]+_chk@' <<<"$symbols" | grep -v '__stack_chk' | head -n 1 || true)
if [ "$fortify" = nofortify ]; then
  echo "skipped: fortification (not asked for in this build type)"
elif [ -n "$fortified" ]; then
  check "fortified calls (${fortified%@})" true
else
  check "fortification asked for in every compile command" \
    test "$(grep -c '"command"' "${commands:-/dev/null}")" -gt 0 -a \
         "$(grep '"command"' "${commands:-/dev/null}" | grep -vc -- '-D_FORTIFY_SOURCE=2')" -eq 0
fi
exit "$failed"
