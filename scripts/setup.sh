#!/usr/bin/env bash
# Installs the Debian packages Quotra needs, when they are missing, and any
# further packages named as arguments. Safe to run again: with everything
# present it installs nothing.
#   bash scripts/setup.sh               what building, running and every test need
#   bash scripts/setup.sh --build-only  only what building and running need
#   bash scripts/setup.sh --package     that, and what the Debian package needs
set -euo pipefail

# To run Quotra: Qt Widgets (with the X11 plugin), the window's fonts and a font
# with the pictures of control characters; Qt's Wayland plugin for Wayland
# sessions; the fonts of the Chinese, Japanese and Arabic texts, and Qt's own
# texts in the program's languages.
run=(libqt6widgets6 fonts-liberation2 fonts-freefont-ttf qt6-wayland fonts-noto-cjk fonts-noto-core
     qt6-translations-l10n)
# To build it: the compiler, CMake and Qt's development files; gzip for the
# manual page; gettext's msgfmt, which writes the launcher's translations.
build=(cmake make g++ pkg-config qt6-base-dev gzip gettext)
# To make the Debian package (cpack -G DEB): dpkg-shlibdeps and file, with
# which CPack reads the binary's library needs.
package=(dpkg-dev file)
# Only for the tests and the other scripts.
test=(
  libasan8 libubsan1      # the sanitizer build
  clang ninja-build       # the second compiler and generator the test command builds with
  libbenchmark-dev        # Google Benchmark, for bench/
  xvfb xauth x11-utils xdotool  # an X server for the program without a display; xprop, xdotool
  x11-xkb-utils x11-xserver-utils xclip  # keyboard layouts, monitors, and the X selections
  openbox dbus-x11        # a window manager, and the bus autolaunch that desktops without a session bus have
  weston                  # a Wayland compositor (it runs inside Xvfb, so xdotool reaches it)
  imagemagick python3     # screenshots of the real windows, and reading them
  qt6ct                   # a desktop palette other than the default (a dark one)
  python3-gi              # a desktop portal of the checks' own, which asks for more contrast
  orca at-spi2-core dbus-daemon libglib2.0-bin  # the screen reader, its bus, a session bus, gsettings
  file binutils           # the hardening check reads the binary
  strace                  # the benchmark counts the idle program's system calls
  dpkg-dev                # dpkg-shlibdeps, for the Debian package's dependencies
  desktop-file-utils appstream lintian man-db  # validators for the launcher, metainfo, package, manual
  debootstrap             # a bare Debian 12 tree, for the package recipe as a newcomer meets it
  emscripten fonttools python3-brotli  # the web build (scripts/build-web.sh installs them too)
  chromium firefox-esr webkit2gtk-driver python3-websocket python3-pil  # the web pass: the three engines, their protocols, the pictures
)

packages=("${run[@]}" "${build[@]}")
if [ "${1:-}" = --build-only ]; then
  shift
elif [ "${1:-}" = --package ]; then
  shift
  packages+=("${package[@]}")
else
  packages+=("${package[@]}")
  packages+=("${test[@]}")
fi
packages+=("$@")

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
