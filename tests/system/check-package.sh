#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a temporary
# folder and checks it: its files, its control fields, the launcher and the
# metainfo (with their validators), Debian's own checker (lintian: no error and
# no warning), and that the launcher's Exec line starts the unpacked program.
#   bash tests/system/check-package.sh BUILD-FOLDER
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
build=$(cd "${1:?usage: check-package.sh BUILD-FOLDER}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
quiet() { "$@" >/dev/null 2>&1; }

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
# On Debian the X11 plugin ships in libqt6gui6; Wayland's is a package of its own.
check "Depends names Qt Gui, which holds the X11 plugin" grep -q 'libqt6gui6' <<<"$(field Depends)"
check "Recommends the Wayland plugin" grep -q 'qt6-wayland' <<<"$(field Recommends)"
check "Recommends the fonts" grep -q 'fonts-liberation2' <<<"$(field Recommends)"

# Every picture the error report shows for a control character (U+2400 to
# U+241F, U+2421, and U+FFFD for the C1 controls) is in a font of a package the
# package depends on or recommends: fontconfig is shown only those packages' fonts.
fontpackages=$( (field Depends; echo ,; field Recommends) | tr ',|' '\n\n' | sed 's/(.*//; s/ //g' | grep '^fonts-' | sort -u)
check "it brings fonts ($(echo $fontpackages))" test -n "$fontpackages"
{
  echo '<?xml version="1.0"?><fontconfig>'
  for p in $fontpackages; do
    dpkg -L "$p" 2>/dev/null | grep -E '\.(ttf|otf|ttc)$' | xargs -r -n1 dirname | sort -u | sed 's|.*|<dir>&</dir>|'
  done
  echo "<cachedir>$work/fontcache</cachedir></fontconfig>"
} >"$work/fonts.conf"
missingpictures=
for code in $(seq $((0x2400)) $((0x241f))) $((0x2421)) $((0xfffd)); do
  hex=$(printf '%x' "$code")
  [ -n "$(FONTCONFIG_FILE=$work/fonts.conf fc-list ":charset=$hex" family)" ] || missingpictures="$missingpictures U+$hex"
done
check "those fonts draw every stand-in of a control character${missingpictures:+ (none draws$missingpictures)}" test -z "$missingpictures"
check "the long description does not repeat the synopsis" test "$(field Description | sed -n 2p | sed 's/^ *//')" != "$(field Description | sed -n 1p)"

# lintian prints one line per finding; E: and W: lines are errors and warnings.
lintian --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1 || true
if grep -Eq '^[EW]: ' "$work/lintian.log"; then
  echo "FAILED: lintian"; grep -E '^[EW]: ' "$work/lintian.log"; failed=1
else
  echo "ok: lintian reports no error and no warning"
fi

desktop=$root/usr/share/applications/org.quotra.Quotra.desktop
metainfo=$root/usr/share/metainfo/org.quotra.Quotra.metainfo.xml
for f in usr/share/man/man1/quotra.1.gz usr/share/doc/quotra/copyright usr/share/doc/quotra/changelog.gz usr/bin/quotra usr/share/applications/org.quotra.Quotra.desktop usr/share/metainfo/org.quotra.Quotra.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/org.quotra.Quotra.svg usr/share/icons/hicolor/16x16/apps/org.quotra.Quotra.png \
         usr/share/icons/hicolor/48x48/apps/org.quotra.Quotra.png usr/share/icons/hicolor/256x256/apps/org.quotra.Quotra.png; do
  check "file /$f" test -s "$root/$f"
done
check "launcher validates" quiet desktop-file-validate "$desktop"
check "metainfo validates" quiet appstreamcli validate --no-net "$metainfo"
check "the manual page formats without warnings" test -z "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/quotra.1.gz" 2>&1 >/dev/null)"
check "the launcher's StartupWMClass is the window's class" grep -qx 'StartupWMClass=quotra' "$desktop"

# The launcher's Exec line, run from the unpacked tree, must start the program:
# still running after two seconds means it came up and waits for the user.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
program=$root/usr/bin/${exec_line%% *}
status=0
XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen timeout 2 "$program" >/dev/null 2>&1 || status=$?
check "Exec=$exec_line starts the unpacked program" test "$status" -eq 124
exit "$failed"
