#!/usr/bin/env bash
# The long soak of the real windows: EVENTS (default 100000) seeded random user
# events on a real X server (Xvfb), checking the windows' state after each one
# and the resident memory at the end.
#   bash scripts/soak.sh [EVENTS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
events=${1:-100000}

bash "$root/scripts/setup.sh"
. "$root/tests/system/lib.sh"
workflow build
QUOTRA_SOAK_EVENTS=$events withxserver env QT_QPA_PLATFORM=xcb "$build/tests/ui/tst_soak" -maxwarnings 0 2>&1 | grep -E '^(QINFO|PASS|FAIL|Totals|   )'
exit "${PIPESTATUS[0]}"
