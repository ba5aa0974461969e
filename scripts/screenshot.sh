#!/usr/bin/env bash
# Starts Quotra on a private X server, solves 5 x + 3 y = 7 by typing, and saves
# the main window to docs/screenshot.png.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build

bash "$root/scripts/setup.sh" xdotool imagemagick
. "$root/tests/system/lib.sh"
workflow build
mkdir -p "$root/docs"

export QUOTRA_BINARY="$build/desktop/quotra" QUOTRA_SHOT="$root/docs/screenshot.png"
withxserver --size 800x600 bash -c '
  set -euo pipefail
  "$QUOTRA_BINARY" & app=$!
  trap "kill $app 2>/dev/null || true" EXIT
  window=$(timeout 20 xdotool search --sync --name "^Quotra$" | head -n 1)
  xdotool windowfocus --sync "$window"
  xdotool type --delay 40 5;  xdotool key Return
  xdotool type --delay 40 3;  xdotool key Return
  xdotool type --delay 40 7;  xdotool key Return Return
  sleep 0.5
  import -window "$window" "$QUOTRA_SHOT"
'
echo "screenshot: $QUOTRA_SHOT"
