#!/usr/bin/python3
"""What Orca says of Quotra's page in a browser's window, as check-orca.sh
starts it (an X server, a session bus and Orca of its own): the page opened
by its address typed into the browser's own bar, then driven by real keys
(xdotool) at Orca's pace, each step waiting until Orca has said what it
should. Checked from Orca's debug log:
  - every status message;
  - the error box, its caption and its text, said once;
  - the help window as it opens;
  - A, announced as the help window closes;
  - in browse mode, after the error box and the help window, every field,
    button and the status text, in reading order.

    check-speech.py SITE ENGINE ORCA-LOG        (ENGINE: firefox or chromium)
"""
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from devtools import Tbrowser, Tdevtoolserror  # noqa: E402
from serve import served  # noqa: E402
from webdriver import Tfirefox  # noqa: E402

failures = []

# What browse mode reads, line by line from the page's top, in this order
# (more may come between: group names, the banner's letters).
READINGORDER = ('A x + B y = C image', 'A entry', 'B entry', 'C entry', 'x read only entry', 'y read only entry',
                'next push button', 'previous push button', 'supply integers A, B and C', 'reset push button',
                'solve push button', 'info push button')


def check(name, ok, detail=''):
    print(f'{"ok" if ok else "FAILED"}: {name}{": " + detail if detail and not ok else ""}', flush=True)
    if not ok:
        failures.append(name)
    return ok


class Torca:
    """Orca's speech, from its debug log, and real keys into the browser."""

    def __init__(self, log, window):
        self.log, self.window = log, window

    def spoken(self):
        with open(self.log, errors='replace') as f:
            return re.findall(r"SPEECH OUTPUT: '(.*)' ?\{", f.read())

    def press(self, *actions):
        """xdotool key names, or ('type', TEXT)."""
        subprocess.run(['xdotool', 'windowfocus', '--sync', self.window], check=True, timeout=30)
        for action in actions:
            if isinstance(action, tuple):
                subprocess.run(['xdotool', 'type', '--delay', '40', action[1]], check=True, timeout=60)
            else:
                subprocess.run(['xdotool', 'key', action], check=True, timeout=30)
            time.sleep(0.3)

    def step(self, wanted, *actions, timeout=20):
        """The actions, then what Orca said until it said `wanted` (or
        stopped, after `timeout` seconds), and a moment after."""
        before = len(self.spoken())
        self.press(*actions)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and not any(wanted in line for line in self.spoken()[before:]):
            time.sleep(0.1)
        self.quiet()
        return self.spoken()[before:]

    def quiet(self, seconds=1.0, longest=15):
        """Waits until Orca's log has not grown for `seconds`."""
        last, still, deadline = -1, time.monotonic(), time.monotonic() + longest
        while time.monotonic() < deadline:
            size = os.path.getsize(self.log)
            if size != last:
                last, still = size, time.monotonic()
            elif time.monotonic() - still >= seconds:
                return
            time.sleep(0.1)


def said(lines, wanted):
    return any(wanted in line for line in lines)


def drive(orca):
    for message, actions in (
            ('A is missing', ('alt+s',)),
            ('B is missing', (('type', '5'), 'Return', 'alt+s')),
            ('C is missing', (('type', '3'), 'Return', 'alt+s')),
            ('solution found, x 2, y -1', (('type', '7'), 'Return', 'Return')),  # Enter walks on to solve
            ('solution found, x 5, y -6', ('alt+n',)),
            ('solution found, x 2, y -1', ('alt+p',)),
            ('supply integers A, B and C', ('alt+r',)),
            ('A and B must be unequal to 0', (('type', '0'), 'Return', ('type', '3'), 'Return', ('type', '7'),
                                              'alt+s')),
            ('supply integers A, B and C', ('alt+r',)),
            ('no solution for this numbers', (('type', '4'), 'Return', ('type', '6'), 'Return', ('type', '7'),
                                              'alt+s')),
            ('supply integers A, B and C', ('alt+r',)),
            ('A, B, C reduced', (('type', '4'), 'Return', ('type', '6'), 'Return', ('type', '8'), 'alt+s')),
            ('supply integers A, B and C', ('alt+r',)),
            ('numbers are too big', (('type', '188545019'), 'Return', ('type', '35520873'), 'Return',
                                     ('type', '434919'), 'alt+s')),
            ('supply integers A, B and C', ('alt+r',))):
        check(f'Orca said "{message}"', said(orca.step(message, *actions), message))

    # The error box: its caption and its text, once, as it takes the focus.
    text = "'-' is not a valid integer value."
    lines = orca.step(text, ('type', '-'), 'Return', ('type', '3'), 'Return', ('type', '7'), 'alt+s')
    told = [line for line in lines if text in line]
    check('the error box: Orca said its caption and its text, once', len(told) == 1 and 'quotra' in told[0],
          repr(lines))
    orca.step('C entry', 'Return')

    lines = orca.step('help text', 'alt+i')
    check('the help window: Orca said it as it opened', said(lines, 'info dialog') and said(lines, 'help text'),
          repr(lines))
    lines = orca.step('A entry', 'Escape')
    focus = [line for line in lines if re.search(r'(entry|push button)( .*)?\.?$', line)]
    check('after Esc the focus is back in A, and Orca announced it', bool(focus) and focus[-1].startswith('A entry'),
          repr(lines))

    # Browse mode, from the page's top, a line at a time, until the footer.
    lines = orca.step('Browse mode', 'Insert+a')
    if not said(lines, 'Browse mode'):
        check('Orca+A turns browse mode on', False, repr(lines))
        return
    heard = orca.step('heading', 'ctrl+Home')
    for _ in range(40):
        new = orca.step('', 'Down', timeout=3)
        heard += new
        if said(new, 'Licence link'):
            break
    at = 0
    missing = []
    for wanted in READINGORDER:
        found = next((i for i in range(at, len(heard)) if wanted in heard[i]), None)
        if found is None:
            missing.append(wanted)
        else:
            at = found + 1
    check('browse mode, after the error box and the help window: every field, button and the status text, '
          'in reading order', not missing, f'missing (in order) {missing}; heard {heard}')


def main():
    site, engine, log = sys.argv[1:4]
    try:
        with served(site) as url:
            # A window on the X server, speaking to the accessibility bus.
            if engine == 'chromium':
                browser = Tbrowser(width=1100, height=800, headless=False, extra=['--force-renderer-accessibility'])
            else:
                browser = Tfirefox(width=1100, height=800, headless=False)
            with browser as b:
                found = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--pid', str(b.process.pid),
                                        '--name', '.'], capture_output=True, text=True, timeout=60).stdout.split()
                if not check(f'{engine}\'s window is on the X server', bool(found)):
                    return 1
                orca = Torca(log, found[-1])
                # The address typed into the browser's bar, as a user opens the
                # page: the focus then goes into the page, in A.
                lines = orca.step('A entry', 'ctrl+l', ('type', url), 'Return', timeout=60)
                b.waitfor("document.getElementById('desk') && !document.getElementById('desk').classList.contains('starting')",
                          60, 'the windows')
                if check('the page opened with the focus in A, and Orca said so', said(lines, 'A entry'), repr(lines)):
                    drive(orca)
    except (Tdevtoolserror, subprocess.SubprocessError, OSError) as e:
        check('the screen reader\'s checks ran to their end', False, str(e))
    print(f'speech: {len(failures)} check(s) failed' if failures else 'speech: every check passed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
