# Sourced by the Windows pass: a Wine prefix of its own on an X server of its
# own, set up as the tests need it. startwine exports WINEPREFIX and DISPLAY;
# holdwine keeps Wine's server and desktop up from one program to the next,
# until releasewine; stopwine ends this prefix's Wine processes and the X
# server.
. "$(dirname "${BASH_SOURCE[0]}")/../system/lib.sh"

startwine() {
  startxserver 1280x1024 || return 1
  wineprefixdir=$(mktemp -d)
  # Wine's own messages off, but for a program that fails to load or start, or
  # crashes: without those a test that ends at once says nothing at all.
  export WINEPREFIX=$wineprefixdir/prefix WINEDEBUG=-all,err+module,err+process,err+seh \
    WINEDLLOVERRIDES="mscoree,mshtml="
  wineboot -i >"$wineprefixdir/boot.log" 2>&1 || { echo "wineboot failed:" >&2; cat "$wineprefixdir/boot.log" >&2; return 1; }
  # Windows 10, as the program's manifest names; and a virtual desktop, which
  # stands in for a window manager (without one every activation waits about
  # two seconds).
  wine winecfg /v win10 >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
  wineserver -w
  # Qt's messages on standard error, which a test reads, for every program of
  # the pass: Wine hands WINEQT_NAME to a Windows program as QT_NAME.
  export WINEQT_FORCE_STDERR_LOGGING=1
  noqtregistry || return 1
}

# noqtregistry: fails, naming them, when the prefix's registry holds a QT_
# environment value. One there would reach every program the prefix runs, so
# the pass gives Qt's variables to each program alone (wine.sh) and never here.
noqtregistry() {
  local found
  found=$({ wine reg query 'HKCU\Environment'
            wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager\Environment'
          } 2>/dev/null | tr -d '\r' | awk '$1 ~ /^QT_/ {printf " %s", $1}')
  [ -z "$found" ] && return 0
  echo "wine: the prefix's registry sets$found for every program" >&2
  return 1
}

# holdwine: one Windows program that waits, away from every test's output,
# until releasewine. Debian's wineserver ends as soon as its last program has
# (it runs with -p0), and the desktop closes a second after its last program;
# a program started in that moment meets a server or desktop on its way out
# and must wait for a new one. Held, every program meets the same ones.
# wineserver -w waits for the server's end, so it waits for releasewine too.
holdwine() {
  mkfifo "$wineprefixdir/hold" || return 1
  wine cmd /c pause <"$wineprefixdir/hold" >/dev/null 2>&1 &
  wineholder=$!
  exec 9>"$wineprefixdir/hold"
}

releasewine() {
  [ -n "${wineholder:-}" ] || return 0
  exec 9>&-
  wait "$wineholder" 2>/dev/null
  wineholder=
}

stopwine() {
  releasewine
  [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null
  [ -n "${wineprefixdir:-}" ] && rm -rf "$wineprefixdir"
  wineprefixdir=
  stopxserver
}

# waitformainwindow WORKFOLDER: waits (up to thirty seconds) until Quotra's main
# window shows on the Wine desktop, read from screenshots by its face colour
# in Windows' own palette; sets cx, cy, cw and ch to the region of that face
# (the client area and the frame around it).
waitformainwindow() {
  local face=245,245,245 deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    sleep 0.2
    import -depth 8 -window root "ppm:$1/start.ppm" 2>/dev/null || continue
    read -r cx cy cw ch <<<"$(python3 "$(dirname "${BASH_SOURCE[0]}")/../system/screenregion.py" region "$1/start.ppm" "$face")"
    [ "${cw:-0}" -ge 540 ] && [ "${ch:-0}" -ge 380 ] && return 0
  done
  return 1
}
