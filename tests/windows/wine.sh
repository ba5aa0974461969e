#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine: what CTest calls for
# each test program (CMAKE_CROSSCOMPILING_EMULATOR). The Wine prefix, X server
# and virtual desktop are those the Windows pass prepared (tests/windows/lib.sh);
# without them, a private prefix is made for this one run.
#   bash tests/windows/wine.sh PROGRAM.exe [ARGUMENTS...]
set -uo pipefail
# Wine does not hand the Unix environment's QT_ variables to Windows programs:
# those set for this test (CTest's ENVIRONMENT) go through the prefix's
# registry for the run. The Windows pass runs its tests one at a time.
names=()
while IFS='=' read -r name value; do
  [ "$name" = QT_FORCE_STDERR_LOGGING ] && continue
  wine reg add 'HKCU\Environment' /v "$name" /d "$value" /f >/dev/null 2>&1 && names+=("$name")
done < <(env | grep '^QT_')
wine "$@"
status=$?
for name in "${names[@]}"; do wine reg delete 'HKCU\Environment' /v "$name" /f >/dev/null 2>&1; done
exit "$status"
