#!/usr/bin/env python3
"""Prints the benchmark figures: each the median of repeated runs with its
spread (lowest to highest), and its ratio to the floor measured in the same run.

  report.py solver SOLVERBENCH REPETITIONS
  report.py startup QUOTRA BAREWINDOW RUNS
  report.py languages EARLIER QUOTRA RUNS
"""
import json
import os
import statistics
import subprocess
import sys


def summary(values):
    return statistics.median(values), min(values), max(values)


def line(name, values, unit, floor=None, floorname="floor"):
    med, low, high = summary(values)
    text = f"{name:<34} median {med:10.2f} {unit:<4} spread {low:.2f} .. {high:.2f}"
    if floor is not None:
        text += f"   ratio to {floorname} {med / statistics.median(floor):.2f}"
    print(text)


def solver(bench, repetitions):
    # Repetitions of the solver and of its floor are interleaved, so that both
    # see the same machine.
    out = subprocess.run([bench, f"--benchmark_repetitions={repetitions}", "--benchmark_format=json",
                          "--benchmark_min_time=0.2", "--benchmark_enable_random_interleaving=true"],
                         check=True, capture_output=True, text=True).stdout
    runs = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") == "iteration":
            runs.setdefault(b["run_name"], []).append(1e9 / b["items_per_second"])  # ns per call
    mix, floormix = runs["permix/solver_mix"], runs["permix/floor_mix"]
    print("solver, nanoseconds per call")
    line("typed mix, floor (plain Euclid)", floormix, "ns")
    line("typed mix, solveequation", mix, "ns", floormix)
    line("42 division steps, floor", runs["single/floor_fibonacci"], "ns")
    line("42 division steps, solveequation", runs["single/solver_fibonacci"], "ns", runs["single/floor_fibonacci"])
    line("worst walk (2, 1, 999999), floor", runs["single/floor_worstwalk"], "ns")
    line("worst walk, solveequation", runs["single/solver_worstwalk"], "ns", mix, "an ordinary call")


def startup(quotra, bare, count):
    # The installed-layout binary and the bare window, each spawned and timed
    # from outside until its first frame is on a private X server's screen.
    timer = os.path.join(os.path.dirname(os.path.abspath(__file__)), "starttimer.py")
    out = subprocess.run([sys.executable, timer, str(count), f"bare={bare}", f"quotra={quotra}"],
                         check=True, capture_output=True, text=True, timeout=600).stdout
    results = json.loads(out)
    print(f"program start-up, spawn to the last pixel of the first frame on Xvfb, {count} runs each")
    for key, label, unit in (("startup_ms", "start-up", "ms"), ("peak_kib", "peak resident memory", "KiB"),
                             ("threads", "threads once started", "")):
        floor = results["bare"][key]
        line(f"{label}, bare window", floor, unit)
        line(f"{label}, Quotra", results["quotra"][key], unit, floor)
    for name in ("bare", "quotra"):
        r = results[name]
        print(f"idle 5 s with the focus in a field, {name:<6}: {r['idle_filesystem_calls']} file-system calls, "
              f"{sum(n for c, n in r['idle_calls'].items() if c != 'total')} system calls")


# The first frame of the program in English and in Japanese against the same
# program's before it spoke any language but English (EARLIER, a build of
# that commit), each run of the three interleaved; the bound is 1.02.
def languages(earlier, quotra, count):
    timer = os.path.join(os.path.dirname(os.path.abspath(__file__)), "starttimer.py")
    out = subprocess.run([sys.executable, timer, str(count), f"earlier={earlier}", f"english=LANGUAGE=en {quotra}",
                          f"japanese=LANGUAGE=ja {quotra}"],
                         check=True, capture_output=True, text=True, timeout=1800).stdout
    results = json.loads(out)
    print(f"first frame by language, spawn to the last pixel of the first frame on Xvfb, {count} runs each")
    floor = results["earlier"]["startup_ms"]
    line("English, before the languages", floor, "ms")
    within = True
    for name in ("english", "japanese"):
        values = results[name]["startup_ms"]
        line(f"{name.capitalize()}, now", values, "ms", floor, "before")
        within = within and statistics.median(values) <= 1.02 * statistics.median(floor)
    print("languages: " + ("within" if within else "over") + " the bound (at most 1.02x)")


if __name__ == "__main__":
    if sys.argv[1] == "solver":
        solver(sys.argv[2], int(sys.argv[3]))
    elif sys.argv[1] == "languages":
        languages(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    else:
        startup(sys.argv[2], sys.argv[3], int(sys.argv[4]))
