#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine: what CTest calls for
# each test program (CMAKE_CROSSCOMPILING_EMULATOR). The Wine prefix, X server
# and virtual desktop are those the Windows pass prepared (tests/windows/lib.sh);
# without them, a private prefix is made for this one run.
#   bash tests/windows/wine.sh PROGRAM.exe [ARGUMENTS...]
set -uo pipefail
# Wine keeps the Unix environment's QT_ variables from Windows programs (they
# are meant for Qt on Linux) and hands on WINEQT_NAME as QT_NAME instead. The
# variables set for this test (CTest's ENVIRONMENT) go that way: in this one
# process's environment, so that nothing of them is left for the next test.
# The prefix's registry holds no QT_ value (lib.sh checks it), which would
# reach every later program.
while IFS='=' read -r name value; do
  export "WINE$name=$value"
done < <(env | grep '^QT_')
exec wine "$@"
