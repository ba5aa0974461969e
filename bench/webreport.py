#!/usr/bin/python3
"""The web build against its floor: the same page with the same elements,
static, with no script and no WebAssembly (bench/webfloor.py), both served by
tests/web/serve.py on 127.0.0.1 (gzip) and opened in headless Chromium, in
turns so that the machine's drift falls on both alike.

    webreport.py QUOTRA-SITE FLOOR-SITE [RUNS]      (RUNS defaults to 10)

Figures, each the median of RUNS with its range:
- first frame: from the start of the page's navigation to the frame after
  the windows are shown, started and reset (Quotra's mark
  "quotra-first-frame"; the floor's first contentful paint, which is its
  windows); cold in a new browser profile (nothing cached), warm on reloads
  (the HTTP cache and the browser's compiled code kept);
- download: the bytes that came over the network on a cold load, every file
  of the page, compressed as sent;
- page memory: the proportional set size of the page's renderer process, two
  seconds after the first frame and a garbage collection.
"""
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
from devtools import Tbrowser  # noqa: E402

MARK = ("(performance.getEntriesByName('quotra-first-frame').length ? performance.getEntriesByName('quotra-first-frame')"
        " : performance.getEntriesByName('first-contentful-paint'))")


def serve(site):
    server = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests',
                                                            'web', 'serve.py'), site, '--port', '0'],
                              stdout=subprocess.PIPE, text=True)
    return server, server.stdout.readline().split()[-1]


def firstframe(browser):
    browser.waitfor(f'{MARK}.length > 0', 120, 'the first frame')
    return browser.evaluate(f'{MARK}[0].startTime')


def cold(url):
    with Tbrowser() as b:
        b.open(url)
        frame = firstframe(b)
        b.pause(2)
        b.call('HeapProfiler.collectGarbage')
        b.pause(0.5)
        return frame, b.downloaded(), b.pagememory()


def warm(url, runs):
    with Tbrowser() as b:
        b.open(url)
        firstframe(b)
        b.pause(1)
        frames = []
        for _ in range(runs):
            b.call('Page.reload')
            b.pause(0.2)
            frames.append(firstframe(b))
            b.pause(0.5)
        return frames


def line(name, quotra, floor, unit, scale=1.0, digits=0):
    q, f = statistics.median(quotra), statistics.median(floor)
    fmt = f'{{:.{digits}f}}'
    span = lambda v: f'{fmt.format(min(v) * scale)}..{fmt.format(max(v) * scale)}'
    print(f'  {name:<22} Quotra {fmt.format(q * scale)} {unit} ({span(quotra)}), '
          f'floor {fmt.format(f * scale)} {unit} ({span(floor)}): {q / f:.2f}x')
    return q / f


def main():
    quotrasite, floorsite = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    servers = [serve(quotrasite), serve(floorsite)]
    (_, quotraurl), (_, floorurl) = servers
    try:
        results = {'quotra': [], 'floor': []}
        for _ in range(runs):
            results['floor'].append(cold(floorurl))
            results['quotra'].append(cold(quotraurl))
        warmfloor = warm(floorurl, runs)
        warmquotra = warm(quotraurl, runs)
    finally:
        for server, _ in servers:
            server.terminate()
            server.wait()
    q, f = results['quotra'], results['floor']
    print(f'web: {runs} runs each, Chromium headless, served gzip-compressed on 127.0.0.1')
    ratios = {
        'first frame, cold': line('first frame, cold', [r[0] for r in q], [r[0] for r in f], 'ms'),
        'first frame, warm': line('first frame, warm', warmquotra, warmfloor, 'ms'),
        'download': line('download', [r[1] for r in q], [r[1] for r in f], 'KB', 1e-3, 1),
        'page memory': line('page memory', [r[2] for r in q], [r[2] for r in f], 'MiB', 1 / 1024, 1),
    }
    download = statistics.median(r[1] for r in q)
    extra = download - statistics.median(r[1] for r in f)
    print(f'  Quotra\'s download: {download / 1e3:.1f} KB, {extra / 1e3:.1f} KB over the floor\'s '
          f'(at most 300 KB, and 150 KB over)')
    over = [name for name in ('first frame, cold', 'first frame, warm') if ratios[name] > 1.3]
    if download > 300e3:
        over.append('download over 300 KB')
    if extra > 150e3:
        over.append('download over the floor\'s by more than 150 KB')
    print('web: within the bounds (first frame at most 1.3x)' if not over else f'web: over the bounds: {", ".join(over)}')
    return 1 if over else 0


if __name__ == '__main__':
    sys.exit(main())
