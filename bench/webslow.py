#!/usr/bin/python3
"""Quotra's start on a slow phone against its floor (bench/webfloor.py
--solving: the same page static, which answers "solve" with a few lines of
script): Chromium headless with its connection held to 1.6 Mbit/s down and
750 kbit/s up with 150 ms added to every round trip, and its processor
slowed 4 times, the two sites served by tests/web/serve.py on 127.0.0.1
(gzip), visited in turns.

    webslow.py QUOTRA-SITE FLOOR-SITE [RUNS]      (RUNS defaults to 10)

Figures, each the median of RUNS with its range, in ms from the start of the
page's navigation, as a visitor in a hurry sees them on the screen (the
pixels of Chromium's screencast):
- taking input: the visitor clicks A and types its first digit as soon as A
  is on the screen (the driver looks again and again, and types again until
  the page has taken a key), then the rest of the number: the first frame
  that shows it in A. A page that takes the keys before its fonts have come
  shows them only with the fonts (the windows' fonts are never swapped);
- first solve: the visitor types B and C, each field clicked in turn, and
  clicks "solve": the first frame that shows the solution in x;
- first key taken, beside them: when the page had handled the first key, by
  its own clock, shown or not;
- first frame, cold and returning: as bench/webreport.py measures them, a
  returning visitor's on a profile kept from its earlier visits (the HTTP
  cache and the browser's compiled code).
Bounds: taking input and the first solve at most 1.3 times the floor's, a
returning visitor's first frame at most 1.2 times.
"""
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
from devtools import Tbrowser  # noqa: E402
from serve import served  # noqa: E402
from webreport import FLOORMARK, QUOTRAMARK, differing, screenframes, visit  # noqa: E402

# A slow phone: a mobile connection at its slow end, and a processor a
# quarter as fast as this machine's.
LINE = dict(offline=False, latency=150, downloadThroughput=1.6e6 / 8, uploadThroughput=750e3 / 8)
SLOWDOWN = 4


def slowed(browser):
    browser.call('Network.enable')
    browser.call('Network.emulateNetworkConditions', **LINE)
    browser.call('Emulation.setCPUThrottlingRate', rate=SLOWDOWN)


# In the page before its own scripts: the moment of the first key up with a
# digit in A (the key has then been handled, by the page and by its field),
# by the page's own clock.
WATCH = """
addEventListener('keyup', () => {
  const field = document.getElementById('aedit');
  if (!window.quotrabench_taken && field && field.value !== '')
    window.quotrabench_taken = performance.now();
}, true);
"""

# Numbers long enough that a field with them differs from one with a digit
# fewer by more than a caret.
EQUATION = (('aedit', '4328'), ('Bedit', '95'), ('Cedit', '6'))


def centre(browser, element):
    """Where a visitor clicks the element, once it is on the screen: None
    before."""
    return browser.evaluate(f"""(() => {{
        const e = document.getElementById('{element}');
        if (!e || !e.checkVisibility({{visibilityProperty: true}}))
          return null;
        const r = e.getBoundingClientRect();
        return r.width > 0 ? [r.x + r.width / 2, r.y + r.height / 2] : null;
    }})()""")


def inside(browser, element):
    """The element's box inside its border, on the screen."""
    return tuple(browser.evaluate(f"""(() => {{
        const r = document.getElementById('{element}').getBoundingClientRect();
        return [r.left + 3, r.top + 3, r.right - 3, r.bottom - 3].map(Math.round);
    }})()"""))


# A field's text seen whole: its box differs from the box at the end by no
# more than a caret (the digit these numbers end in is wider).
CARET = 30


def firstshown(frames, box):
    """The first frame (ms) whose box shows what the last frame's does."""
    last = frames[-1][1].crop(box)
    return next(at for at, frame in frames if differing(frame.crop(box), last) <= CARET)


def firstsolve(url):
    """One cold visit: when A first shows what the visitor typed, and when x
    first shows the solution, in ms, as the screen shows them; and when the
    page took the first key, by its clock."""
    with Tbrowser() as b:
        b.call('Page.enable')
        slowed(b)
        b.preload(WATCH)
        b.call('Page.startScreencast', format='png', everyNthFrame=1)
        b.go(url)
        deadline = time.monotonic() + 120
        first, rest = EQUATION[0][1][0], EQUATION[0][1][1:]
        while not b.evaluate('window.quotrabench_taken || 0'):
            if time.monotonic() > deadline:
                raise SystemExit(f'webslow: {url} took no key into A in 120 s')
            where = centre(b, 'aedit')
            if where:
                b.click(*where)
                b.type(first)
            else:
                time.sleep(0.005)
        b.type(rest)
        for element, text in EQUATION[1:]:
            b.click(*centre(b, element))
            b.type(text)
        b.click(*centre(b, 'gobtn'))
        b.waitfor("document.getElementById('xedit').value !== ''", 60, 'a solution in x')
        b.pause(1)
        frames = screenframes(b)
        typed = b.evaluate("document.getElementById('aedit').value")
        if typed != EQUATION[0][1]:
            raise SystemExit(f'webslow: {url} has {typed!r} in A, where the visitor typed {EQUATION[0][1]!r}')
        return (firstshown(frames, inside(b, 'aedit')), firstshown(frames, inside(b, 'xedit')),
                b.evaluate('window.quotrabench_taken'))


def line(name, quotra, floor, bound):
    q, f = statistics.median(quotra), statistics.median(floor)
    print(f'  {name:<24} Quotra {q:.0f} ms ({min(quotra):.0f}..{max(quotra):.0f}), '
          f'floor {f:.0f} ms ({min(floor):.0f}..{max(floor):.0f}): {q / f:.2f}x'
          + (f' (at most {bound}x)' if bound else ''))
    return q / f <= bound if bound else True


def main():
    quotrasite, floorsite = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    profiles = [tempfile.mkdtemp(prefix='quotra-returning-') for _ in range(2)]
    q, f, coldq, coldf, warmq, warmf = [], [], [], [], [], []
    try:
        with served(quotrasite) as quotraurl, served(floorsite) as floorurl:
            for _ in range(runs):
                f.append(firstsolve(floorurl))
                q.append(firstsolve(quotraurl))
                coldf.append(visit(floorurl, FLOORMARK, setup=slowed)[0])
                coldq.append(visit(quotraurl, QUOTRAMARK, setup=slowed)[0])
            visit(floorurl, FLOORMARK, profiles[1], slowed)
            visit(quotraurl, QUOTRAMARK, profiles[0], slowed)
            for _ in range(runs):
                warmf.append(visit(floorurl, FLOORMARK, profiles[1], slowed)[0])
                warmq.append(visit(quotraurl, QUOTRAMARK, profiles[0], slowed)[0])
    finally:
        for profile in profiles:
            shutil.rmtree(profile, ignore_errors=True)
    print(f'slow phone: {runs} runs each, Chromium headless, 1.6 Mbit/s down, 750 kbit/s up, '
          f'150 ms round trips, processor {SLOWDOWN}x slower')
    within = [
        line('taking input', [r[0] for r in q], [r[0] for r in f], 1.3),
        line('first solve', [r[1] for r in q], [r[1] for r in f], 1.3),
        line('first key taken', [r[2] for r in q], [r[2] for r in f], None),
        line('first frame, cold', coldq, coldf, None),
        line('first frame, returning', warmq, warmf, 1.2),
    ]
    print('slow phone: within the bounds' if all(within) else 'slow phone: over the bounds')
    return 0 if all(within) else 1


if __name__ == '__main__':
    sys.exit(main())
