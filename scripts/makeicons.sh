#!/usr/bin/env bash
# The icon tool (tools/makeicons.cpp), built for this machine and run: a cross
# build (Windows, the web) cannot run its own.
#   bash scripts/makeicons.sh BUILD-FOLDER FOLDER      the PNG sizes, in FOLDER
#   bash scripts/makeicons.sh BUILD-FOLDER --ico FILE  the Windows icon file
# The tool is built in BUILD-FOLDER/host.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[ $# -ge 2 ] || { echo "usage: makeicons.sh BUILD-FOLDER FOLDER | BUILD-FOLDER --ico FILE" >&2; exit 2; }
host=$1/host; shift
fail() { echo "makeicons: $*" >&2; exit 1; }
cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUOTRA_HARDEN=OFF >/dev/null ||
  fail "configuring the build for this machine failed"
cmake --build "$host" --target makeicons >/dev/null || fail "building makeicons failed"
# Qt wants a private runtime folder; the offscreen platform needs no display.
[ -n "${XDG_RUNTIME_DIR:-}" ] || { XDG_RUNTIME_DIR=$(mktemp -d); export XDG_RUNTIME_DIR; }
QT_QPA_PLATFORM=offscreen "$host/tools/makeicons" "$@" || fail "makeicons $* failed"
