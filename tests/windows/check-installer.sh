#!/usr/bin/env bash
# The installer under Wine: a silent install (/S) puts the program, its
# licence and its uninstaller into Program Files, a shortcut into the Start
# menu of every user, and an entry with name, version, publisher and icon into
# the installed programs; the installed program starts from there; a silent
# uninstall leaves nothing of it behind. Needs startwine (tests/windows/lib.sh).
#   bash tests/windows/check-installer.sh SETUP.EXE VERSION
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../system/lib.sh"
setup=${1:?usage: check-installer.sh SETUP.EXE VERSION}
version=${2:?usage: check-installer.sh SETUP.EXE VERSION}
c=$WINEPREFIX/drive_c
folder="$c/Program Files/Quotra"
shortcut="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quotra.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quotra'
# entry NAME: a value of the uninstall entry, as reg query prints it.
entry() { wine reg query "$key" /v "$1" /reg:64 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"; }

wine "$setup" /S
wineserver -w
check "the program is installed into Program Files" test -f "$folder/quotra.exe"
check "with its licence and its uninstaller" test -f "$folder/LICENSE.txt" -a -f "$folder/uninstall.exe"
check "a Start-menu shortcut for every user" test -f "$shortcut"
check "the installed programs list it by name" test "$(entry DisplayName)" = Quotra
check "with its version" test "$(entry DisplayVersion)" = "$version"
check "its publisher" test "$(entry Publisher)" = "The Quotra developers"
check "and its icon" grep -q 'quotra.exe,0' <<<"$(entry DisplayIcon)"
check "the installed program starts and answers" test "$(wine "$folder/quotra.exe" --version 2>/dev/null | tr -d '\r')" = "quotra $version"

wine "$folder/uninstall.exe" /S
# The uninstaller copies itself away and works from there: wait for it.
wineserver -w
check "the uninstaller removes the program's folder" test ! -e "$folder"
check "and the shortcut" test ! -e "$shortcut"
check "and the installed programs' entry" test -z "$(entry DisplayName)"
exit "$failed"
