#!/usr/bin/env bash
# A Qt variable given to one Windows program reaches that program and no
# other: a test run at a scale of 3 must leave the next one at its own scale.
# Runs in the Windows pass's prefix (startwine), through wine.sh as CTest does.
#   bash tests/windows/check-wineenv.sh
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/lib.sh"

# What a Windows program reads of QT_SCALE_FACTOR: Windows' cmd prints an
# unset variable's name as it stands.
seen() { bash "$here/wine.sh" cmd /c 'echo [%QT_SCALE_FACTOR%]' 2>/dev/null | tr -d '\r'; }

check "a program given QT_SCALE_FACTOR=3 reads 3" test "$(QT_SCALE_FACTOR=3 seen)" = '[3]'
check "the program started next reads no scale" test "$(seen)" = '[%QT_SCALE_FACTOR%]'
check "and the prefix's registry holds no QT_ value" noqtregistry
check "the pass's own setting reaches every program" \
  test "$(bash "$here/wine.sh" cmd /c 'echo [%QT_FORCE_STDERR_LOGGING%]' 2>/dev/null | tr -d '\r')" = '[1]'
exit "$failed"
