#!/usr/bin/env python3
"""Times the start of window programs the way a user sees it: from the spawn of
the process to the moment the last pixel of its first frame is on the screen
of a private X server (Xvfb, its framebuffer in a file, polled). The first
frame is over when the screen then stays unchanged for QUIET seconds, less
than a text cursor's blink. Then, of the running program: its peak resident
memory (VmHWM in /proc), its threads, and over IDLE seconds of doing nothing
its system calls that touch the file system (strace).

  starttimer.py RUNS NAME=PROGRAM [NAME=PROGRAM ...]

A PROGRAM may start with variables of its own environment, separated by
spaces: "ja=LANGUAGE=ja build/desktop/quotra".

Runs are interleaved, NAME by NAME, so that all see the same machine. Prints
one JSON object: for each NAME the lists of start-up ms, peak KiB, threads,
and the idle file-system calls and wake-ups of one run.
"""
import json
import mmap
import os
import subprocess
import sys
import tempfile
import time

QUIET = 0.25
IDLE = 5.0
FILESYSTEMCALLS = ("open", "openat", "stat", "newfstatat", "fstat", "lstat", "statx", "access", "faccessat",
                   "faccessat2", "readlink", "readlinkat", "getdents64", "inotify_add_watch")


def waitfor(condition, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.002)
    return False


def statusfield(pid, field):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def main():
    runs = int(sys.argv[1])
    programs = []
    for arg in sys.argv[2:]:
        name, command = arg.split("=", 1)
        *assignments, program = command.split(" ")
        programs.append((name, program, dict(a.split("=", 1) for a in assignments)))
    work = tempfile.mkdtemp()
    # The X server picks a free display number itself and writes it to a pipe.
    reader, writer = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-fbdir", work, "-screen", "0", "800x600x24",
                             "-nolisten", "tcp"], pass_fds=(writer,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(writer)
    with os.fdopen(reader) as answer:
        display = answer.readline().strip()
    if not display:
        raise SystemExit("starttimer: Xvfb did not start")
    # No session bus for any of them: Quotra starts none, and a program that
    # autolaunched one would leave it behind.
    env = dict(os.environ, DISPLAY=":" + display, QT_QPA_PLATFORM="xcb", DBUS_SESSION_BUS_ADDRESS="disabled:")
    env.pop("WAYLAND_DISPLAY", None)
    try:
        fbfile = os.path.join(work, "Xvfb_screen0")
        if not waitfor(lambda: os.path.exists(fbfile) and os.path.getsize(fbfile) > 0, 10):
            raise SystemExit("starttimer: Xvfb did not start")
        with open(fbfile, "rb") as f:
            fb = mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_READ)
        time.sleep(0.5)
        empty = fb[:]
        results = {name: {"startup_ms": [], "peak_kib": [], "threads": []} for name, _, _ in programs}
        for run in range(runs + 1):  # the first round only warms the caches
            for name, program, own in programs:
                start = time.monotonic()
                process = subprocess.Popen([program], env=dict(env, **own), stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
                last, lastchange = empty, None
                while True:
                    now = time.monotonic()
                    frame = fb[:]
                    if frame != last:
                        last, lastchange = frame, now
                    elif lastchange is not None and now - lastchange >= QUIET:
                        break
                    if now - start > 30:
                        raise SystemExit(f"starttimer: {name} showed nothing within 30 s")
                if run > 0:
                    results[name]["startup_ms"].append((lastchange - start) * 1000)
                    results[name]["peak_kib"].append(statusfield(process.pid, "VmHWM"))
                    results[name]["threads"].append(statusfield(process.pid, "Threads"))
                if run == runs:  # the last round also watches the idle program
                    trace = subprocess.run(["timeout", "-s", "INT", str(IDLE), "strace", "-f", "-qq", "-c", "-U",
                                            "name,calls", "-p", str(process.pid)],
                                           capture_output=True, text=True)
                    calls = {}
                    for line in trace.stderr.splitlines():
                        parts = line.split()
                        if len(parts) == 2 and parts[1].isdigit():
                            calls[parts[0]] = int(parts[1])
                    results[name]["idle_filesystem_calls"] = sum(n for c, n in calls.items() if c in FILESYSTEMCALLS)
                    results[name]["idle_calls"] = calls
                process.terminate()
                process.wait()
                waitfor(lambda: fb[:] == empty, 10)
        print(json.dumps(results))
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
