#!/usr/bin/python3
"""Names the tests of ctest's last run that failed only because Qt 6.4's
Wayland client aborted inside libwayland with

    wl_proxy_unref: Assertion `proxy->refcount > 0' failed.

That is a race between Qt's Wayland event threads (a proxy freed twice),
fixed in later Qt and not in Debian 12's 6.4; it strikes a program at
random, about once in several hundred window starts here. Prints the names,
one a line, and exits 0 when every failed test died of it; exits 1 (and
prints nothing) when any failed for another reason, or none failed.

    knownwaylandrace.py BUILD-DIRECTORY
"""
import os
import re
import sys

ASSERTION = "wl_proxy_unref: Assertion `proxy->refcount > 0' failed."


def main():
    log = os.path.join(sys.argv[1], 'Testing', 'Temporary', 'LastTest.log')
    with open(log, errors='replace') as f:
        text = f.read()
    raced, other = [], []
    # Each test's record starts "N/M Testing: NAME" and says "Test Passed."
    # or "Test Failed." (or how it ended: a crash, a timeout).
    parts = re.split(r'^\d+/\d+ Testing: (\S+)$', text, flags=re.M)
    for name, body in zip(parts[1::2], parts[2::2]):
        if 'Test Passed.' in body:
            continue
        (raced if ASSERTION in body else other).append(name)
    if other or not raced:
        return 1
    print('\n'.join(raced))
    return 0


if __name__ == '__main__':
    sys.exit(main())
