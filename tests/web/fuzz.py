#!/usr/bin/python3
"""A seeded fuzz of the page: random numbers typed, solved, walked,
edited and reset with real keys and clicks, in Chromium and Firefox, each
thing the page shows checked against the reference model (reference.py):
every solution shown satisfies its equation, "solve" ends as the model
says, a solution found is one of the smallest, a reduced equation is the
one divided by the common divisor; and the browser logs no error.

    fuzz.py SITE [--engines chromium,firefox] [--seconds N] [--seed N]

Prints each violation with the steps that led to it, and a summary line per
engine; exit code 1 when any violation or console error was seen.
"""
import argparse
import importlib.util
import os
import random
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import reference  # noqa: E402
from devtools import Tbrowser, Tdevtoolserror  # noqa: E402
from serve import served  # noqa: E402
from webdriver import Tfirefox  # noqa: E402

# The web pass's session (its file's name is no module's): clicks, reads and waits.
_found = importlib.util.spec_from_file_location('checkbrowser', os.path.join(HERE, 'check-browser.py'))
checkbrowser = importlib.util.module_from_spec(_found)
_found.loader.exec_module(checkbrowser)

FIELDS = ('aedit', 'Bedit', 'Cedit')
# What the page shows, read at once.
# The status line's text is read as a screen reader reads it: a solution
# found with the solution after it ("solution found, x 1, y 2").
SHOWN = """(() => { const v = (id) => document.getElementById(id).value;
  const box = document.getElementById('errorbox');
  return {A: v('aedit'), B: v('Bedit'), C: v('Cedit'), x: v('xedit'), y: v('yedit'),
          status: document.getElementById('status').textContent.replace(/^(solution found),.*/, '$1'),
          error: box.open ? document.getElementById('errortext').textContent : '',
          steps: !document.getElementById('upbtn').disabled}; })()"""


def number(rng, field):
    """A number as a person might type it into the field (A and B hold nine
    characters, C six): small, middling, near the field's limit, or a
    multiple of a common factor; now and then with a stray character."""
    limit = 999999999 if field != 'Cedit' else 999999
    kind = rng.random()
    if kind < 0.35:
        value = rng.randint(-20, 20)
    elif kind < 0.6:
        value = rng.randint(-10000, 10000)
    elif kind < 0.8:
        value = rng.choice((1, -1)) * rng.randint(limit // 10, limit)
    else:
        value = rng.randint(-500, 500) * rng.choice((2, 3, 6, 7, 12, 30))
    text = str(value)  # what the field does not hold is kept out as typed
    if rng.random() < 0.1:
        at = rng.randint(0, len(text))
        text = text[:at] + rng.choice('x -.e') + text[at:]
    return text


def parsed(text):
    try:
        return int(text)
    except ValueError:
        return None


class Tfuzz:
    def __init__(self, session, rng, engine):
        self.s, self.rng, self.engine = session, rng, engine
        self.steps = []  # what was done since the last reset, for a report
        self.violations = []
        self.actions = 0
        self.solved = 0

    def shown(self):
        return self.s.js(SHOWN)

    def violated(self, what, shown):
        self.violations.append(what)
        print(f'VIOLATION: {self.engine}: {what}; shown {shown}; after {" | ".join(self.steps[-12:])}', flush=True)

    def dismiss(self, shown):
        if shown['error']:
            self.steps.append(f'error box "{shown["error"]}", OK')
            self.s.click('errorok')
            self.s.waituntil(lambda: not self.shown()['error'], 5)

    def enternumbers(self):
        self.s.click('resetbtn')
        self.steps = ['reset']
        for field in FIELDS:
            text = number(self.rng, field)
            self.s.click(field)
            self.s.b.type(text)
            self.steps.append(f'typed {text!r} into {field}')

    def solve(self):
        before = self.shown()
        self.s.click('gobtn')
        self.steps.append('solve')
        a, b, c = (parsed(before[k]) for k in 'ABC')
        # The answer is there at once; an error box is waited for where one
        # is due (a field that is no integer), and comes a moment later.
        due = all(before[k] for k in 'ABC') and None in (a, b, c)
        shown = self.shown()
        if due and not shown['error']:
            shown = self.s.waituntil(lambda: (lambda v: v if v['error'] else None)(self.shown()), 3) or self.shown()
        self.solved += 1
        missing = [k for k in 'ABC' if not before[k]]
        if missing:
            if shown['status'] != f'{missing[0]} is missing' or shown['error']:
                self.violated(f'solve with {missing[0]} empty: not "{missing[0]} is missing"', shown)
            self.dismiss(shown)
            return
        if shown['error'] or due:
            if not due and shown['error'] not in reference.outcomes(a, b, c):
                self.violated(f'solve of {a} x + {b} y = {c}: the error box, not one of '
                              f'{sorted(reference.outcomes(a, b, c))}', shown)
            elif not shown['error']:
                self.violated('solve with a field that holds no integer opened no error box', shown)
            self.dismiss(shown)
            return
        if shown['status'] not in reference.outcomes(a, b, c):
            self.violated(f'solve of {a} x + {b} y = {c}: not one of {sorted(reference.outcomes(a, b, c))}', shown)
        elif shown['status'] == reference.REDUCED:
            if tuple(parsed(shown[k]) for k in 'ABC') != reference.reduced(a, b, c):
                self.violated(f'{a} x + {b} y = {c} reduced to other than {reference.reduced(a, b, c)}', shown)
        elif shown['status'] == reference.FOUND:
            x, y = parsed(shown['x']), parsed(shown['y'])
            if x is None or y is None:
                self.violated('"solution found" with no solution shown', shown)
            elif abs(x) + abs(y) != reference.smallest(a, b, c):
                self.violated(f'{x}, {y} is not a smallest solution of {a} x + {b} y = {c} '
                              f'(|x| + |y| = {reference.smallest(a, b, c)})', shown)

    def walk(self):
        before = self.shown()
        if not before['steps']:
            return
        button = self.rng.choice(('upbtn', 'downbtn'))
        self.s.click(button)
        self.steps.append(button)
        shown = self.s.waituntil(lambda: (lambda v: v if v['error'] or (v['x'], v['y']) != (before['x'], before['y'])
                                          else None)(self.shown()), 5) or self.shown()
        if shown['error']:
            if shown['error'] != reference.OVERFLOW:
                self.violated(f'{button}: an error box other than "{reference.OVERFLOW}"', shown)
            self.dismiss(shown)
        elif (shown['x'], shown['y']) == (before['x'], before['y']):
            self.violated(f'{button} left the solution as it was', shown)

    def edit(self):
        field = self.rng.choice(FIELDS)
        self.s.click(field)
        if self.rng.random() < 0.5:
            self.s.b.key('Backspace')
            self.steps.append(f'Backspace in {field}')
        else:
            digit = str(self.rng.randint(0, 9))
            self.s.b.type(digit)
            self.steps.append(f'typed {digit!r} into {field}')

    def invariant(self):
        """What holds after every step: a solution on show satisfies the
        equation in the fields, and is shown with its status."""
        shown = self.shown()
        if shown['error']:
            self.dismiss(shown)
            shown = self.shown()
        if shown['x'] or shown['y']:
            a, b, c, x, y = (parsed(shown[k]) for k in 'ABCxy')
            if None in (a, b, c, x, y) or a * x + b * y != c:
                self.violated('a solution shown does not satisfy the equation in the fields', shown)
            if shown['status'] != reference.FOUND:
                self.violated('a solution shown under another status', shown)
            if not shown['steps']:
                self.violated('a solution shown with the steps disabled', shown)

    def run(self, seconds):
        deadline = time.monotonic() + seconds
        self.enternumbers()
        while time.monotonic() < deadline:
            kind = self.rng.random()
            if kind < 0.3:
                self.enternumbers()
            elif kind < 0.6:
                self.solve()
            elif kind < 0.85:
                self.walk()
            else:
                self.edit()
            self.actions += 1
            self.invariant()


def fuzz(name, url, seconds, seed):
    rng = random.Random(f'{seed}-{name}')
    driver = {'chromium': Tbrowser, 'firefox': Tfirefox}[name]
    with driver() as b:
        if name == 'firefox':
            b.watchlog()
        s = checkbrowser.Tsession(b, url, None, False, name)
        s.start()
        f = Tfuzz(s, rng, name)
        f.run(seconds)
        problems = b.consoleproblems()
    for problem in problems:
        print(f'CONSOLE: {name}: {problem}', flush=True)
    print(f'fuzz: {name}: seed {seed}, {seconds} s: {f.actions} actions, {f.solved} solves, '
          f'{len(f.violations)} violation(s), {len(problems)} console error(s)', flush=True)
    return len(f.violations) + len(problems)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('site')
    parser.add_argument('--engines', default='chromium,firefox')
    parser.add_argument('--seconds', type=float, default=300)
    parser.add_argument('--seed', type=int, default=1)
    args = parser.parse_args()
    bad = 0
    with served(args.site) as url:
        for name in args.engines.split(','):
            try:
                bad += fuzz(name, url, args.seconds, args.seed)
            except Tdevtoolserror as e:
                print(f'FAILED: {name}: the fuzz ran to its end: {e}', flush=True)
                bad += 1
    print('fuzz: nothing wrong seen' if not bad else f'fuzz: {bad} problem(s)')
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
