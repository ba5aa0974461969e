# Sourced by the checks that drive the real program on an X server.
# findwindow PID NAME: prints the id of the visible window of process PID whose
# title is NAME, waiting up to ten seconds for it to appear; nothing if it
# does not.
findwindow() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
