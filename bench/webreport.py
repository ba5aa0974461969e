#!/usr/bin/python3
"""The web build against its floor: the same page with the same elements,
static, with no script and no WebAssembly (bench/webfloor.py), both served by
tests/web/serve.py on 127.0.0.1 (gzip) and opened in headless Chromium, in
turns so that the machine's drift falls on both alike.

    webreport.py QUOTRA-SITE FLOOR-SITE [RUNS] [--against]      (RUNS defaults to 10)

With --against the second site is not the floor but an earlier build of
Quotra's page (the last with Qt's windows, say): the figures are printed as
fractions of its own, with no bounds.

Figures, each the median of RUNS with its range:
- first frame: from the start of the page's navigation to the first frame
  on the screen that shows the settled windows (started, reset, every font
  in), read from the pixels of the browser's screencast: the earliest frame
  that matches the last one, two seconds later; cold in a new browser
  profile (nothing cached), warm as a returning visitor (a new browser
  process on the profile of an earlier visit: the HTTP cache and the
  browser's compiled code kept);
- the page's own mark of its first frame beside it (Quotra's
  "quotra-first-frame", the frame after the windows are shown, started and
  reset; the floor's first contentful paint), which the pixels check;
- download: the bytes that came over the network on a cold load, every file
  of the page, compressed as sent;
- page memory: the unique set size of the process that renders the page
  (the memory it shares with no other: Chromium's own libraries and fonts
  are the same for every page), two seconds after the first frame and a
  garbage collection.
"""
import base64
import io
import os
import shutil
import statistics
import sys
import tempfile

from PIL import Image, ImageChops

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
from devtools import Tbrowser  # noqa: E402
from serve import served  # noqa: E402

# Quotra's page marks its first frame; the floor, static, has its first
# contentful paint, which is its windows.
QUOTRAMARK = "performance.getEntriesByName('quotra-first-frame')"
FLOORMARK = "performance.getEntriesByName('first-contentful-paint')"


def firstframe(browser, mark):
    browser.waitfor(f'{mark}.length > 0', 120, 'the first frame')
    return browser.evaluate(f'{mark}[0].startTime')


def differing(one, other):
    """How many pixels of two frames differ by more than a rounding."""
    difference = ImageChops.difference(one, other).convert('L').point(lambda v: 255 if v > 24 else 0)
    return difference.histogram()[255]


# A text field's blinking caret is all that may change once the windows
# have settled: at most a few pixel columns of a line's height.
CARET = 64


def screenframes(browser):
    """Ends the browser's screencast: each frame it sent, as (ms from the
    start of the page's navigation, picture)."""
    browser.call('Page.stopScreencast')
    origin = browser.evaluate('performance.timeOrigin')
    frames = [(e['params']['metadata']['timestamp'] * 1e3 - origin,
               Image.open(io.BytesIO(base64.b64decode(e['params']['data']))).convert('RGB'))
              for e in browser.events if e['method'] == 'Page.screencastFrame']
    browser.events = [e for e in browser.events if e['method'] != 'Page.screencastFrame']
    return frames


def visit(url, mark, profile=None, setup=None):
    """One visit: the first frame by the pixels and by the page's mark (ms
    from the start of navigation), the bytes that came over the network and
    the page's memory. setup(browser), where given, sets the browser up
    before the page is asked for (a slower line, say)."""
    with Tbrowser(profile=profile) as b:
        b.call('Page.enable')
        if setup:
            setup(b)
        b.call('Page.startScreencast', format='png', everyNthFrame=1)
        b.open(url)
        marked = firstframe(b, mark)
        b.pause(2)
        frames = screenframes(b)
        if not frames:
            raise SystemExit('webreport: the browser sent no frame of the page')
        settled = frames[-1][1]
        shown = next(at for at, frame in frames if at > 0 and differing(frame, settled) <= CARET)
        b.call('HeapProfiler.collectGarbage')
        b.pause(0.5)
        return shown, marked, b.downloaded(), b.pagememory(private=True)


OTHER = 'floor'


def line(name, quotra, floor, unit, scale=1.0, digits=0):
    q, f = statistics.median(quotra), statistics.median(floor)
    fmt = f'{{:.{digits}f}}'
    span = lambda v: f'{fmt.format(min(v) * scale)}..{fmt.format(max(v) * scale)}'
    print(f'  {name:<22} Quotra {fmt.format(q * scale)} {unit} ({span(quotra)}), '
          f'{OTHER} {fmt.format(f * scale)} {unit} ({span(floor)}): {q / f:.2f}x')
    return q / f


def main():
    global OTHER
    args = [a for a in sys.argv[1:] if a != '--against']
    against = '--against' in sys.argv[1:]
    OTHER = 'earlier page' if against else 'floor'
    othermark = QUOTRAMARK if against else FLOORMARK
    quotrasite, floorsite = args[0], args[1]
    runs = int(args[2]) if len(args) > 2 else 10
    profiles = [tempfile.mkdtemp(prefix='quotra-returning-') for _ in range(2)]
    try:
        with served(quotrasite) as quotraurl, served(floorsite) as floorurl:
            q, f, warmquotra, warmfloor = [], [], [], []
            for _ in range(runs):
                f.append(visit(floorurl, othermark))
                q.append(visit(quotraurl, QUOTRAMARK))
            # A returning visitor: each run a new browser on the kept profile
            # of the visits before.
            visit(floorurl, othermark, profiles[1])
            visit(quotraurl, QUOTRAMARK, profiles[0])
            for _ in range(runs):
                warmfloor.append(visit(floorurl, othermark, profiles[1]))
                warmquotra.append(visit(quotraurl, QUOTRAMARK, profiles[0]))
    finally:
        for profile in profiles:
            shutil.rmtree(profile, ignore_errors=True)
    print(f'web: {runs} runs each, Chromium headless, served gzip-compressed on 127.0.0.1')
    ratios = {
        'first frame, cold': line('first frame, cold', [r[0] for r in q], [r[0] for r in f], 'ms'),
        'first frame, returning': line('first frame, returning', [r[0] for r in warmquotra],
                                       [r[0] for r in warmfloor], 'ms'),
        'page mark, cold': line('page mark, cold', [r[1] for r in q], [r[1] for r in f], 'ms'),
        'page mark, returning': line('page mark, returning', [r[1] for r in warmquotra],
                                     [r[1] for r in warmfloor], 'ms'),
        'download': line('download', [r[2] for r in q], [r[2] for r in f], 'KB', 1e-3, 1),
        'page memory': line('page memory', [r[3] for r in q], [r[3] for r in f], 'MiB', 1 / 1024, 1),
    }
    if against:
        return 0
    download = statistics.median(r[2] for r in q)
    extra = download - statistics.median(r[2] for r in f)
    print(f'  Quotra\'s download: {download / 1e3:.1f} KB, {extra / 1e3:.1f} KB over the floor\'s '
          f'(at most 300 KB, and 150 KB over)')
    over = [name for name in ('first frame, cold', 'first frame, returning') if ratios[name] > 1.3]
    if download > 300e3:
        over.append('download over 300 KB')
    if extra > 150e3:
        over.append('download over the floor\'s by more than 150 KB')
    print('web: within the bounds (first frame at most 1.3x)' if not over else f'web: over the bounds: {", ".join(over)}')
    return 1 if over else 0


if __name__ == '__main__':
    sys.exit(main())
