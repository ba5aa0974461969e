#!/usr/bin/env bash
# The README's recipe for the Debian package, on a bare Debian 12 as a
# newcomer has it: a minimal tree made by debootstrap, with this checkout's
# committed files and nothing else. There the recipe (scripts/setup.sh
# --package, the build without tests and benchmarks, cpack, apt-get install)
# must work as written, the package must name its library dependencies, and
# the installed program must answer; without dpkg-shlibdeps, cpack must stop
# and say so. The tree is made once into the cache
# folder the Windows build uses and copied afresh for every run. Needs root.
#   bash tests/system/check-baredebian.sh
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
. "$here/lib.sh"
[ "$(id -u)" -eq 0 ] || { echo "skipped: needs root (debootstrap, chroot)"; exit 77; }
bash "$root/scripts/setup.sh" --build-only debootstrap || exit 1
cache=${QUOTRA_QT_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/quotra}
pristine=$cache/debian12-minbase
work=$(mktemp -d /var/tmp/quotra-baredebian.XXXXXX)
tree=$work/tree
cleanup() {
  for m in dev/pts dev proc; do mountpoint -q "$tree/$m" 2>/dev/null && umount -l "$tree/$m"; done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

mkdir -p "$cache"
(
  flock 9
  if [ ! -x "$pristine/usr/bin/apt-get" ]; then
    echo "baredebian: making a minimal Debian 12 tree (once) in $pristine"
    rm -rf "$pristine.new"
    debootstrap --variant=minbase bookworm "$pristine.new" http://deb.debian.org/debian >"$cache/debootstrap.log" 2>&1 ||
      { echo "FAILED: debootstrap (see $cache/debootstrap.log)"; exit 1; }
    mv "$pristine.new" "$pristine"
  fi
) 9>"$cache/lock" || exit 1
cp -a "$pristine" "$tree"
cp /etc/resolv.conf "$tree/etc/resolv.conf"
mount --bind /proc "$tree/proc" && mount --bind /dev "$tree/dev" && mount --bind /dev/pts "$tree/dev/pts" ||
  { echo "FAILED: mounting /proc and /dev into the tree"; exit 1; }
# The checkout as a clone has it: its committed files only.
git -C "$root" archive --format=tar --prefix=quotra/ HEAD | tar -x -C "$tree/root"

# The recipe as the README gives it, as root (so without sudo).
recipe=$(sed -n '/^```$/,/^```$/p' "$root/README.md" | sed -n '/scripts\/setup.sh --package/,/apt-get install/p' | sed 's/^sudo //')
check "the README has the package recipe" test -n "$recipe"
echo "$recipe" | sed 's/^/  /'
chroot "$tree" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive \
  bash -euc "cd /root/quotra && $recipe" >"$work/recipe.log" 2>&1
status=$?
[ "$status" -eq 0 ] || tail -n 30 "$work/recipe.log"
check "the recipe works on a bare Debian 12" test "$status" -eq 0
depends=$(chroot "$tree" dpkg-query -W -f='${Depends}' quotra 2>/dev/null)
check "the package names its library dependencies (${depends:0:60}...)" grep -q 'libqt6widgets6' <<<"$depends"
version=$(projectversion "$tree/root/quotra/build-program")
check "the installed program answers" test "$(chroot "$tree" /usr/bin/quotra --version 2>/dev/null)" = "quotra $version"
# Without dpkg-shlibdeps CPack would write a package with an empty Depends and
# say nothing: it must stop and name what is missing.
chroot "$tree" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root bash -c \
  'mv /usr/bin/dpkg-shlibdeps /usr/bin/dpkg-shlibdeps.away && cd /root/quotra/build-program && rm -f ./*.deb && cpack -G DEB' \
  >"$work/nodeps.log" 2>&1
status=$?
check "without dpkg-shlibdeps cpack fails (exit $status)" test "$status" -ne 0
check "and names it" grep -q 'needs dpkg-shlibdeps' "$work/nodeps.log"
check "and writes no package" test -z "$(ls "$tree"/root/quotra/build-program/*.deb 2>/dev/null)"
exit "$failed"
