#!/usr/bin/env bash
# A Qt variable given to one Windows program reaches that program and no
# other: a test run at a scale of 3 must leave the next one at its own scale.
# And a program started a while after the last one has ended meets the same
# Wine desktop (holdwine). Runs in the Windows pass's prefix (startwine,
# holdwine), through wine.sh as CTest does.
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

# desktopof: the process id of this prefix's Wine desktop.
desktopof() {
  local p
  for p in $(pgrep -f 'explorer.exe /desktop'); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && echo "$p"
  done
}
bash "$here/wine.sh" cmd /c exit >/dev/null 2>&1
before=$(desktopof)
sleep 2
bash "$here/wine.sh" cmd /c exit >/dev/null 2>&1
check "a program started two seconds after the last meets the same desktop ($before, then $(desktopof))" \
  test -n "$before" -a "$before" = "$(desktopof)"
exit "$failed"
