# Sourced by the checks in this folder and by the scripts that start Qt
# programs: the common check, the guard of the checks that need an X server,
# a private X server, and finding a program's window on it.

failed=0
quotraroot=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# workflow NAME: runs the workflow preset NAME of CMakePresets.json (its
# configure and build steps, and its tests or package where it has them) in
# the project's folder, where cmake finds the presets, building on every core
# (a workflow's build step otherwise builds one file at a time with make).
# Quiet when it passes; on a failure its last lines, and where the whole
# output is.
workflow() {
  local log=$quotraroot/build-workflow-$1.log
  if (cd "$quotraroot" && export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)} &&
      cmake --workflow --preset "$1") >"$log" 2>&1; then
    rm -f "$log"
    return 0
  fi
  tail -n 30 "$log" >&2
  echo "workflow $1 failed; its whole output is in $log" >&2
  return 1
}

# check NAME COMMAND...: runs COMMAND and prints "ok: NAME" or "FAILED: NAME";
# a failure sets failed=1. A check that has more to say on a failure defines
# checkdetail, whose output follows the FAILED line.
check() {
  local name=$1; shift
  if "$@"; then
    echo "ok: $name"
  else
    echo "FAILED: $name$(declare -F checkdetail >/dev/null && echo " ($(checkdetail))")"
    failed=1
  fi
}

# needxserver: ends the check as skipped (exit 77) unless Qt is to use a
# running X server, as in the test command's Xvfb pass.
# projectversion BUILD-FOLDER: the version a configured build has from
# project(), as CMake recorded it.
projectversion() {
  local version
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt" 2>/dev/null)
  [ -n "$version" ] || { echo "no configured build in $1 (no CMAKE_PROJECT_VERSION in its CMakeCache.txt)" >&2; return 1; }
  echo "$version"
}

needxserver() {
  if [ "${QT_QPA_PLATFORM:-}" != xcb ] || [ -z "${DISPLAY:-}" ]; then
    echo "skipped: needs an X server (QT_QPA_PLATFORM=xcb and DISPLAY)"
    exit 77
  fi
}

# startxserver [WIDTHxHEIGHT]: an X server (Xvfb) of this shell's own, 1280 x
# 1024 unless told, on a display number the server finds free itself (waited
# for up to thirty seconds); exports DISPLAY. stopxserver ends it. It does not
# reset when its last client leaves, which would refuse a client that comes
# just then.
startxserver() {
  xserverdir=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 3>"$xserverdir/display" >"$xserverdir/log" 2>&1 &
  xserverpid=$!
  waituntil 30 test -s "$xserverdir/display"
  if [ ! -s "$xserverdir/display" ]; then
    echo "Xvfb did not start:" >&2; cat "$xserverdir/log" >&2
    return 1
  fi
  DISPLAY=:$(cat "$xserverdir/display")
  export DISPLAY
}
stopxserver() {
  [ -n "${xserverpid:-}" ] && kill "$xserverpid" 2>/dev/null && wait "$xserverpid" 2>/dev/null
  [ -n "${xserverdir:-}" ] && rm -rf "$xserverdir"
  xserverpid= xserverdir=
}

# withxserver [--size WIDTHxHEIGHT] COMMAND...: runs COMMAND on an X server of
# its own and returns its exit code.
withxserver() {
  local size=1280x1024 status
  if [ "${1:-}" = --size ]; then size=$2; shift 2; fi
  startxserver "$size" || return 1
  "$@"
  status=$?
  stopxserver
  return "$status"
}

# findwindow PID NAME: prints the id of the visible window of process PID whose
# title is NAME, waiting up to thirty seconds for it to appear (a program
# starting on a busy machine may take its time); nothing if it does not, or
# if the process has ended.
findwindow() {
  local id end=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$end" ] && kill -0 "$1" 2>/dev/null; do
    id=$(xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# waituntil SECONDS COMMAND...: runs COMMAND every tenth of a second until it
# succeeds, for at most SECONDS; fails if it never did. A check waits so for
# what a window manager, a compositor or the program does in its own time:
# on a busy machine that time has no bound worth guessing, only a limit.
waituntil() {
  local end=$((SECONDS + $1)); shift
  while [ "$SECONDS" -lt "$end" ]; do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# startwm: starts openbox on this shell's X server and waits (up to thirty
# seconds) until it has taken the screen and is through its start, as it says
# on the root window; sets wm to its process id. Fails, with openbox's own
# words, if it did not. (openbox names itself the window manager early in its
# start; a window mapped between that and its list of clients, the last thing
# its start writes, was seen once in 250 starts never to be managed, nor
# shown.)
startwm() {
  local log
  log=$(mktemp)
  openbox --sm-disable >"$log" 2>&1 & wm=$!
  if ! waituntil 30 sh -c 'xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -q "window id"'; then
    echo "openbox did not take the screen:" >&2; cat "$log" >&2; rm -f "$log"
    return 1
  fi
  rm -f "$log"
}

# activewindow WINDOW: WINDOW has the keyboard (a window manager's word).
activewindow() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# darkpixels WINDOW X Y W H: how many dark pixels the window shows in that
# rectangle of it, from a screenshot taken now.
darkpixels() {
  import -window "$1" ppm:- 2>/dev/null |
    convert - -crop "$4x$5+$2+$3" +repage -colorspace Gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info: 2>/dev/null
}

# shootwindows BINARY PREFIX [VARIABLE=VALUE...]: starts the program (with those
# variables in its environment), solves 5 x + 3 y = 7 in it, and takes
# screenshots of both windows as PREFIX-main.ppm and PREFIX-info.ppm; then ends
# it. Each picture is taken once the program shows what it is taken for: the
# solution's x (the field at 304, 128 of the window), the help text. Keys
# typed before the window has the keyboard are lost, so the input is typed
# again, from a reset, until the solution shows. Says what failed, and fails.
# While it runs, shotprogram is the program's process id (for the caller's
# trap).
shootwindows() {
  local binary=$1 prefix=$2 program window info; shift 2
  env "$@" "$binary" >/dev/null 2>&1 & program=$! shotprogram=$!
  window=$(findwindow "$program" Quotra)
  if [ -z "$window" ]; then
    echo "FAILED: the main window did not appear ($prefix)"
  elif ! waituntil 30 _solvefivethreeseven "$window"; then
    echo "FAILED: no solution shown ($prefix)"
  elif ! import -depth 8 -window "$window" "$prefix-main.ppm" || ! xdotool key alt+i; then
    echo "FAILED: no screenshot of the main window ($prefix)"
  elif ! info=$(findwindow "$program" info) || [ -z "$info" ]; then
    echo "FAILED: the help window did not appear ($prefix)"
  elif ! waituntil 20 _showsdark "$info" 20 20 400 100; then
    echo "FAILED: the help window showed no text ($prefix)"
  elif import -depth 8 -window "$info" "$prefix-info.ppm"; then
    kill "$program"; wait "$program" 2>/dev/null; shotprogram=
    return 0
  fi
  kill "$program" 2>/dev/null; wait "$program" 2>/dev/null; shotprogram=
  return 1
}
_showsdark() { [ "$(darkpixels "$@")" -gt 0 ] 2>/dev/null; }
_solvefivethreeseven() {
  xdotool key alt+r
  xdotool type 5; xdotool key Return; xdotool type 3; xdotool key Return; xdotool type 7; xdotool key Return Return
  waituntil 3 _showsdark "$1" 310 132 109 20
}

# Qt wants a private runtime folder, and CI machines often have none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
fi

# startscreenreader LOG: on this process's own session bus (started by
# dbus-run-session, so that no one else's screen reader is on it), the
# accessibility bus and Orca, which writes what it says to LOG a line at a
# time; waits (up to thirty seconds) until Orca is on. Returns 77 (skipped)
# where another Orca of the user runs. Sets bus and orca to
# their process ids; stopscreenreader ends them, and nothing else: Orca starts
# without --replace, which would end every Orca of this user on the machine.
startscreenreader() {
  : >"$1"
  # Orca will not start beside another Orca of the same user (and a test
  # ends no process it did not start): the caller skips.
  if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "another Orca of this user is running; a screen-reader check runs only where none does" >&2
    return 77
  fi
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
  waituntil 10 sh -c 'dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true'
  gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null
  /usr/bin/python3 "$quotraroot/tests/system/orca-linebuffered.py" --debug-file="$1" >/dev/null 2>&1 & orca=$!
  waituntil 30 grep -q "Screen reader on" "$1" || { echo "Orca did not start (its log: $1)" >&2; return 1; }
}
stopscreenreader() {
  [ -n "${orca:-}" ] && { kill "$orca" 2>/dev/null; wait "$orca" 2>/dev/null; }
  [ -n "${bus:-}" ] && { kill "$bus" 2>/dev/null; wait "$bus" 2>/dev/null; }
  orca= bus=
}

# spoken LOG: what Orca said, a line each, from its debug log.
spoken() { sed -n "s/.*SPEECH OUTPUT: '\\(.*\\)' \\?{.*/\\1/p" "$1"; }
