#!/usr/bin/env bash
# Installs the Debian packages Quotra needs to build, test and run, when they are
# missing, and any further packages named as arguments. Safe to run again: with
# everything present it installs nothing.
set -euo pipefail

packages=(
  cmake make g++ pkg-config file binutils
  libasan8 libubsan1      # the sanitizer build
  qt6-base-dev            # Qt 6 Widgets and Qt Test
  libbenchmark-dev        # Google Benchmark, for bench/
  fonts-liberation2       # metric-compatible stand-ins for the window's fonts
  xvfb xauth              # an X server for running the program without a display
  dpkg-dev                # dpkg-shlibdeps, for the Debian package's dependencies
  desktop-file-utils appstream  # validators for the launcher and the metainfo
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "setup: missing packages (${missing[*]}), and neither root nor sudo is available to install them" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get update -q >/dev/null; then
  echo "setup: apt-get update failed" >&2
  exit 1
fi
if ! "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
  echo "setup: apt-get install ${missing[*]} failed" >&2
  exit 1
fi
