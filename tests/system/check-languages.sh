#!/usr/bin/env bash
# The system's language as the real program follows it: the variables that
# name it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), the languages it does not
# speak, and C; shown by --help, which speaks the language the windows do.
# And the launcher's and AppStream's texts in every language of the
# catalogues.
#   check-languages.sh PROGRAM LAUNCHER METAINFO LINGUAS
set -uo pipefail
program=$1 launcher=$2 metainfo=$3 linguas=$4
failed=0
check() { # NAME WANTED-START ENV...
  local name=$1 wanted=$2; shift 2
  local first
  first=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" "$program" --help | head -n 1)
  if [[ "$first" == "$wanted"* ]]; then
    echo "ok: $name: $first"
  else
    echo "FAILED: $name: --help begins '$first', not '$wanted'"
    failed=1
  fi
}
check "LANGUAGE=de" "Aufruf: " LANGUAGE=de
check "LANGUAGE with a list, the first spoken one" "Utilisation" LANGUAGE=sv:fr:de LANG=C.UTF-8
check "LC_ALL over LANG" "Использование: " LC_ALL=ru_RU.UTF-8 LANG=de_DE.UTF-8
check "LC_MESSAGES over LANG" "Kullanım: " LC_MESSAGES=tr_TR.UTF-8 LANG=de_DE.UTF-8
check "LANG alone, Japanese" "使い方: " LANG=ja_JP.UTF-8
check "LANG alone, Brazilian" "Uso: " LANG=pt_BR.UTF-8
check "LANG alone, Chinese" "用法：" LANG=zh_CN.UTF-8
check "LANG alone, Arabic" "الاستخدام: " LANG=ar_EG.UTF-8
check "traditional Chinese: English" "Usage: " LANG=zh_TW.UTF-8
check "a language it does not speak: English" "Usage: " LANG=sv_SE.UTF-8
check "C" "Usage: " LANG=C
check "POSIX" "Usage: " LC_ALL=POSIX
check "nothing set" "Usage: "

while read -r language; do
  case $language in ''|'#'*) continue ;; esac
  for key in GenericName Comment; do
    grep -q "^$key\[$language\]=" "$launcher" || { echo "FAILED: $launcher has no $key[$language]"; failed=1; }
  done
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" || { echo "FAILED: $metainfo has no summary in $language"; failed=1; }
done < "$linguas"
[ $failed -eq 0 ] && echo "languages: every check passed"
exit $failed
