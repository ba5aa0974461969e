#!/usr/bin/env bash
# The installer under Wine: a silent install (/S) puts the program, its
# licence and its uninstaller into Program Files, a shortcut into the Start
# menu of every user, and an entry with name, version, publisher and icon into
# the installed programs, with its size; the installed program starts from
# there. While it runs, neither a silent uninstall nor a silent install
# changes anything, and both end with a non-zero exit code; once it has ended,
# a silent uninstall leaves nothing of it behind; asked, it speaks the display
# language. Needs startwine
# (tests/windows/lib.sh).
#   bash tests/windows/check-installer.sh SETUP.EXE VERSION
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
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
check "with its version" waituntil 5 test "$(entry DisplayVersion)" = "$version"
check "its publisher" test "$(entry Publisher)" = "The Quotra developers"
check "and its icon" grep -q 'quotra.exe,0' <<<"$(entry DisplayIcon)"
check "the installed program starts and answers" test "$(wine "$folder/quotra.exe" --version 2>/dev/null | tr -d '\r')" = "quotra $version"
size=$(entry EstimatedSize)
kib=$(du -k --apparent-size -c "$folder/quotra.exe" "$folder/LICENSE.txt" "$folder/README.txt" | tail -n 1 | cut -f1)
check "and its size ($((${size:-0})) KiB, files of $kib KiB)" test -n "$size" -a "$((size))" -ge "$((kib * 9 / 10))" -a "$((size))" -le "$((kib * 11 / 10))"

# While the program runs.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wine "$folder/quotra.exe" >/dev/null 2>&1 & pid=$!
if waitformainwindow "$work"; then
  before=$(stat -c %Y "$folder/quotra.exe")
  # In place (_?= and the folder, unquoted: hence its short name), the
  # uninstaller's own exit code comes back; without it, the uninstaller hands
  # over to a copy of itself and returns at once.
  wine "$folder/uninstall.exe" /S '_?=C:\PROGRA~1\Quotra'
  check "while it runs, a silent uninstall fails" test $? -ne 0
  wine "$folder/uninstall.exe" /S
  waituntil 60 sh -c '! pgrep -f "~nsu" >/dev/null'
  check "and leaves the program, its files and its entry as they were" \
    test -f "$folder/quotra.exe" -a -f "$folder/uninstall.exe" -a -f "$shortcut" -a "$(entry DisplayName)" = Quotra
  wine "$setup" /S
  check "a silent install fails too" test $? -ne 0
  check "and leaves the running program as it was" test "$(stat -c %Y "$folder/quotra.exe")" = "$before"
else
  check "the installed program shows its window" false
fi
kill "$pid" 2>/dev/null
wineserver -w

wine "$folder/uninstall.exe" /S
# The uninstaller copies itself away and works from there: wait for it.
wineserver -w
check "the uninstaller removes the program's folder" test ! -e "$folder"
check "and the shortcut" test ! -e "$shortcut"
check "and the installed programs' entry" test -z "$(entry DisplayName)"

# Asked, the installer speaks Windows' display language (Wine takes it from
# the locale it starts in), English where it is none of Quotra's: its
# window's title, read through Windows' own list of windows.
x86_64-w64-mingw32-gcc -O2 -o "$work/windowtitles.exe" "$(dirname "${BASH_SOURCE[0]}")/windowtitles.c" ||
  { echo "FAILED: building windowtitles.exe"; exit 1; }
for asked in "de_DE.UTF-8|Installation von Quotra" "ja_JP.UTF-8|Quotra セットアップ" "ar_EG.UTF-8|تنصيب Quotra" \
             "sv_SE.UTF-8|Quotra Setup"; do
  locale=${asked%%|*} title=${asked#*|}
  LC_ALL=$locale LANG=$locale wine "$setup" >/dev/null 2>&1 & pid=$!
  check "asked in $locale, the installer's title is '$title'" \
    waituntil 30 sh -c 'wine "$1" 2>/dev/null | tr -d "\r" | sed "s/ *$//" | grep -qxF "$2"' - "$work/windowtitles.exe" "$title"
  kill "$pid" 2>/dev/null
  wineserver -w
done
exit "$failed"
