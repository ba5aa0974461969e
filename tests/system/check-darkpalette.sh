#!/usr/bin/env bash
# Starts the program under a light desktop palette and under a dark one (qt6ct
# with its "darker" colour scheme), takes a screenshot of both windows each
# time, and checks that no text loses contrast under the dark palette. Needs a
# running X server (the test command's Xvfb pass); elsewhere it skips.
#   bash tests/system/check-darkpalette.sh BINARY
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
binary=${1:?usage: check-darkpalette.sh BINARY DESIGN.json}
design=${2:?usage: check-darkpalette.sh BINARY DESIGN.json}
here=$(dirname "${BASH_SOURCE[0]}")
needxserver
work=$(mktemp -d)
shotprogram=
trap 'kill $shotprogram 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/dark/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
  >"$work/dark/qt6ct/qt6ct.conf"

shootwindows "$binary" "$work/light" HOME="$work" || exit 1
shootwindows "$binary" "$work/dark" HOME="$work" XDG_CONFIG_HOME="$work/dark" QT_QPA_PLATFORMTHEME=qt6ct || exit 1
python3 "$here/contrast.py" "$design" "$work/light-main.ppm" "$work/dark-main.ppm" "$work/light-info.ppm" "$work/dark-info.ppm"
