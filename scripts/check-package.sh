#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a temporary
# folder and checks it: its files, its control fields, the launcher and the
# metainfo (with their validators), and that the launcher's Exec line starts
# the unpacked program.
#   bash scripts/check-package.sh BUILD-FOLDER
set -euo pipefail
build=$(cd "${1:?usage: check-package.sh BUILD-FOLDER}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
check() { # check NAME COMMAND...
  local name=$1; shift
  if "$@" >/dev/null 2>&1; then echo "ok: $name"; else echo "FAILED: $name"; failed=1; fi
}

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null) || { echo "FAILED: cpack"; exit 1; }
deb=$(find "$work/out" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || { echo "FAILED: no package built"; exit 1; }
echo "package: $(basename "$deb")"
dpkg-deb -x "$deb" "$work/root"
root=$work/root

field() { dpkg-deb -f "$deb" "$1"; }
check "Package is quotra" test "$(field Package)" = quotra
check "Section is math" test "$(field Section)" = math
check "Architecture is $(dpkg --print-architecture)" test "$(field Architecture)" = "$(dpkg --print-architecture)"
check "Depends names Qt Widgets (from the binary)" grep -q 'libqt6widgets6' <<<"$(field Depends)"
check "Depends names the C library (from the binary)" grep -q 'libc6' <<<"$(field Depends)"
check "Depends names Qt's window-system plugins" grep -q 'qt6-qpa-plugins' <<<"$(field Depends)"

desktop=$root/usr/share/applications/org.quotra.Quotra.desktop
metainfo=$root/usr/share/metainfo/org.quotra.Quotra.metainfo.xml
for f in usr/bin/quotra usr/share/applications/org.quotra.Quotra.desktop usr/share/metainfo/org.quotra.Quotra.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/org.quotra.Quotra.svg usr/share/icons/hicolor/16x16/apps/org.quotra.Quotra.png \
         usr/share/icons/hicolor/48x48/apps/org.quotra.Quotra.png usr/share/icons/hicolor/256x256/apps/org.quotra.Quotra.png; do
  check "file /$f" test -s "$root/$f"
done
check "launcher validates" desktop-file-validate "$desktop"
check "metainfo validates" appstreamcli validate --no-net "$metainfo"

# The launcher's Exec line, run from the unpacked tree, must start the program:
# still running after two seconds means it came up and waits for the user.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
program=$root/usr/bin/${exec_line%% *}
status=0
XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen timeout 2 "$program" >/dev/null 2>&1 || status=$?
check "Exec=$exec_line starts the unpacked program" test "$status" -eq 124
exit "$failed"
