#!/usr/bin/env bash
# Checks the Windows program as built: a program of the GUI subsystem (no
# console window), with ASLR at high entropy and DEP asked of the loader, a
# stack protector linked in, and no DLL imported but the system's own.
#   bash tests/windows/check-hardening.sh QUOTRA.EXE (the unstripped build)
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../system/lib.sh"
exe=${1:?usage: check-hardening.sh QUOTRA.EXE}
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
check "a program of the Windows GUI subsystem" grep -q 'Subsystem.*(Windows GUI)' <<<"$headers"
for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
  check "DllCharacteristics has $flag" grep -qw "$flag" <<<"$headers"
done
check "a stack protector" grep -q '__stack_chk_fail' <<<"$(x86_64-w64-mingw32-nm "$exe")"
# The DLLs every Windows 10 has; MinGW's and Qt's own run-time libraries are linked in.
system='^(advapi32|authz|comdlg32|d3d11|d3d9|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|msvcrt|netapi32|ole32|oleaut32|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|api-ms-win-.*)\.dll$'
others=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z' | grep -Ev "$system" | tr '\n' ' ' || true)
check "it imports only system DLLs${others:+ (also: $others)}" test -z "$others"
exit "$failed"
