#!/usr/bin/python3
"""The page's start as hosts and networks deliver it: Quotra's site served by
a host that fails on purpose (badhost.py) and opened in each engine, as a
user would open it. Whatever keeps the program from starting, the page ends
within a bound in its windows or in a message that says what failed and
what to do, and never shows its windows unstyled.

    check-start.py SITE [--engines chromium,firefox,webkit] [--cases NAME,...]

Prints one line per check; exit code 1 when any failed.
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Tbrowser, Tdevtoolserror  # noqa: E402
from serve import served  # noqa: E402
from webdriver import Tfirefox, Twebkit  # noqa: E402

# What the page shows a person: the message in its place, the windows
# (shown, styled: placed as their design places them) or the loading bar.
SHOWN = """(() => {
  const seen = (id) => { const e = document.getElementById(id); return Boolean(e && e.getClientRects().length); };
  const text = (id) => { const e = document.getElementById(id); return e && seen(id) ? e.innerText.trim() : ''; };
  const form = document.getElementById('Form1');
  const desk = document.getElementById('desk');
  const windows = seen('Form1') && !desk.classList.contains('starting');
  // A page the browser put in the page's place: its own error page.
  const browser = document.getElementById('loading') || !document.body ? '' : document.body.innerText.trim();
  return {problem: text('problem'), loading: text('loading'), windows: windows, browser: browser,
          styled: windows && getComputedStyle(form).position === 'absolute'};
})()"""

WINDOWS = 'the windows'
# Each host's fault (badhost.py), what the page ends in (the windows, or a
# message holding these words, or any of these) and within how many seconds
# of its opening. A reset leaves the page as a stall does in some engines
# (Chromium tells the page nothing): it is said as one. WebKit may put its
# own error page in its place ("Connection terminated unexpectedly"), which
# says it too.
PART = 'Only part of Quotra arrived'
STOPPED = 'has stopped at'
BROWSER = 'the browser\'s own error page'
CASES = (
    ('whole', WINDOWS, 15),
    ('cut', PART, 15),
    ('reset', (PART, STOPPED, BROWSER), 15),
    ('csp', 'does not let the page run the scripts inside it', 15),
    ('sheet404', 'its style sheet (quotra-page.css) did not arrive', 15),
    ('sheetcut', 'its style sheet (quotra-page.css) did not arrive', 15),
    ('sheettype', 'its style sheet (quotra-page.css) did not arrive', 15),
    ('scripttype', WINDOWS, 15),
    ('slow', WINDOWS, 30),
)
# A stalled page: said within this many seconds, and then, once the rest
# has come (15 s in), the windows.
STALLSAID = 14

failures = []
engine = ''


def check(name, ok, detail=''):
    name = f'{engine}: {name}'
    print(f'{"ok" if ok else "FAILED"}: {name}{": " + detail if detail and not ok else ""}', flush=True)
    if not ok:
        failures.append(name)
    return ok


def ended(shown, expected):
    if expected == WINDOWS:
        return shown['windows']
    said = (expected,) if isinstance(expected, str) else expected
    return any(words in shown['problem'] for words in said) or (BROWSER in said and bool(shown['browser']))


def until(b, expected, bound):
    """What the page shows once it has ended as expected, or at the bound;
    and after how many seconds."""
    started = time.monotonic()
    while True:
        try:
            shown = b.evaluate(SHOWN)
        except Tdevtoolserror:
            shown = None  # between two pages
        waited = time.monotonic() - started
        if shown and ended(shown, expected) or waited > bound:
            return shown or {}, waited
        time.sleep(0.1)


def describe(shown):
    if not shown:
        return 'no page'
    if shown.get('windows'):
        return 'the windows' + ('' if shown.get('styled') else ', unstyled')
    return repr(shown.get('problem') or shown.get('loading') or shown.get('browser'))


# The bar's record, each change of it: its text, its value, and whether the
# page's start (the page's last script) had run by then.
RECORDER = """
window.quotrabar = [];
new MutationObserver(() => {
  const stage = document.getElementById('loadingstage');
  const bar = document.getElementById('progress');
  if (stage && bar)
    window.quotrabar.push([stage.textContent, bar.hasAttribute('value') ? bar.value : null, Boolean(window.quotraPage)]);
}).observe(document, {subtree: true, childList: true, characterData: true, attributes: true});
"""


def hostcases(b, url, wanted, recorded):
    for fault, expected, bound in CASES:
        if wanted and fault not in wanted:
            continue
        b.go(f'{url}{fault}/')
        shown, waited = until(b, expected, bound)
        what = 'the windows' if expected == WINDOWS else 'a message of what failed'
        check(f'{fault}: the page ends in {what} within {bound} s', ended(shown, expected),
              f'after {waited:.0f} s it shows {describe(shown)}')
        if expected == WINDOWS:
            check(f'{fault}: its windows are styled', shown.get('styled', False), describe(shown))
        else:
            check(f'{fault}: and shows no window', not shown.get('windows'), describe(shown))
        if fault == 'slow' and recorded:
            bar = b.evaluate('window.quotrabar || []')
            percents = [int(t.split(': ')[1].split()[0]) for t, _, _ in bar if t.startswith('Downloading Quotra: ')]
            early = [r for r in bar if r[0] == 'Downloading Quotra: 100 %' and not r[2]]
            check('slow: the bar rises as the page comes', len(set(percents)) >= 5 and percents == sorted(percents),
                  repr(percents[:20]))
            check('slow: and reads 100 % only once all of the page has come', bool(bar) and not early and
                  any(r[0] == 'Downloading Quotra: 100 %' for r in bar), repr(early[:2] or bar[-3:]))
    if not wanted or 'stall' in wanted:
        b.go(f'{url}stall/')
        shown, waited = until(b, STOPPED, STALLSAID)
        check(f'stall: the page says the download has stopped, within {STALLSAID} s', STOPPED in
              shown.get('problem', ''), f'after {waited:.0f} s it shows {describe(shown)}')
        shown, waited = until(b, WINDOWS, 30)
        check('stall: and once the rest has come, the windows', shown.get('windows', False), describe(shown))


def nowebassembly(b, url):
    b.go(f'{url}whole/')
    shown, waited = until(b, 'cannot run WebAssembly', 15)
    check('no WebAssembly: the page says so', 'cannot run WebAssembly' in shown.get('problem', ''), describe(shown))


def fromfile(site):
    """Opened from the disk, the page starts and the browser reports no
    problem with any of its files."""
    with Tbrowser() as b:
        b.go('file://' + os.path.abspath(os.path.join(site, 'index.html')))
        shown, waited = until(b, WINDOWS, 15)
        check('file://: the page ends in its windows', shown.get('styled', False), describe(shown))
        b.pause(1)
        problems = b.consoleproblems()
        check('file://: and the browser logs no error', not problems, repr(problems[:3]))


def run(name, site, url, wanted):
    if name == 'chromium':
        with Tbrowser() as b:
            b.call('Page.enable')
            b.preload(RECORDER)
            hostcases(b, url, wanted, True)
        if not wanted or 'nowasm' in wanted:
            with Tbrowser() as b:
                b.preload('delete globalThis.WebAssembly;')
                nowebassembly(b, url)
        if not wanted or 'file' in wanted:
            fromfile(site)
    elif name == 'firefox':
        with Tfirefox() as b:
            b.preload(RECORDER)
            hostcases(b, url, wanted, True)
        if not wanted or 'nowasm' in wanted:
            with Tfirefox(prefs=(('javascript.options.wasm', 'false'),)) as b:
                nowebassembly(b, url)
    else:
        with Twebkit(waitload=False) as b:
            hostcases(b, url, wanted, False)


def main():
    global engine
    parser = argparse.ArgumentParser()
    parser.add_argument('site')
    parser.add_argument('--engines', default='chromium,firefox,webkit')
    parser.add_argument('--cases', help='only these (the faults, stall, nowasm, file)')
    args = parser.parse_args()
    wanted = set(args.cases.split(',')) if args.cases else None
    with served(args.site, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'badhost.py')) as url:
        for name in args.engines.split(','):
            engine = name
            started = time.monotonic()
            try:
                run(name, args.site, url, wanted)
            except Tdevtoolserror as e:
                check('the start\'s checks ran to their end', False, str(e))
            print(f'  ({name}: {time.monotonic() - started:.0f} s)')
    print(f'start: {len(failures)} check(s) failed' if failures else 'start: every check passed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
