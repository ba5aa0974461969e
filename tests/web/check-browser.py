#!/usr/bin/python3
"""The web pass: Quotra's site served on 127.0.0.1 and used in the three
browser engines Debian ships, with real key, mouse and touch events, as a
user would: Chromium headless through its DevTools protocol (devtools.py),
Firefox ESR headless through WebDriver BiDi and WebKitGTK, Safari's engine,
through WebKitWebDriver on an X server (webdriver.py). The user's scenarios
run in all three; Chromium alone shows the accessibility tree, the console,
the requests and the heap, and emulates screens, phones and forced colours.

    check-browser.py SITE [--engines chromium,firefox,webkit] [--parts NAME,...] [--list]
                          [--remake-pictures] [--keep FOLDER] [--design FILE]

Prints one line per check and ends with exit code 1 when any failed. The
pictures of the windows are compared with tests/web/pictures/, one set per
engine (each has its own font rasteriser); on a difference the picture shown
is kept in FOLDER (default /tmp) as
NAME-shown.png beside NAME-differing.png. --remake-pictures writes the
references anew instead, after a deliberate change to what the windows show.
Every read of the page waits, with a bound, for what it expects.
"""
import argparse
import io
import json
import os
import subprocess
import sys
import time

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'system'))
from contrast import contrast  # noqa: E402
from devtools import ALT, SHIFT, Tbrowser, Tdevtoolserror  # noqa: E402
from serve import served  # noqa: E402
from webdriver import Tbrowserlost, Tfirefox, Twebkit  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, 'pictures')
FIRSTFRAME = "performance.getEntriesByName('quotra-first-frame').length > 0"
SUPPLY = 'supply integers A, B and C'
# The windows' design as the page tool wrote it (design.json beside the
# site): each part's rectangle in its window's client area (left, top, width,
# height), and each window's size; read by loaddesign().
DESIGN = {}
WINDOWS = {}


def loaddesign(path):
    with open(path, encoding='utf-8') as f:
        design = json.load(f)
    WINDOWS.update({name: w for name, w in design['windows'].items()})
    DESIGN.update({name: tuple(p['rect']) for name, p in design['parts'].items() if p['window'] == 'Form1'})


failures = []
checked = 0  # how many checks ran
engine = ''  # the engine whose checks are running, named before each check


def check(name, ok, detail=''):
    global checked
    checked += 1
    name = f'{engine}: {name}' if engine else name
    print(f'{"ok" if ok else "FAILED"}: {name}{": " + detail if detail and not ok else ""}', flush=True)
    if not ok:
        failures.append(name)
    return ok


def image(png):
    return Image.open(io.BytesIO(png)).convert('RGB')


class Tsession:
    def __init__(self, browser, url, keep, remake, name='chromium'):
        self.b, self.url, self.keep, self.remake, self.engine = browser, url, keep, remake, name
        self.chromium = isinstance(browser, Tbrowser)

    def start(self):
        started = time.monotonic()
        self.b.open(self.url)
        try:
            self.b.waitfor(FIRSTFRAME, 60, 'the windows\' first frame')
        except Tdevtoolserror as e:
            stage = self.js("document.getElementById('loadingstage').textContent + ' | ' + "
                            "document.getElementById('problemtext').textContent")
            raise Tdevtoolserror(f'{e}; the page says: {stage}') from e
        return time.monotonic() - started

    def js(self, expression):
        return self.b.evaluate(expression)

    def rect(self, element):
        """An element's rectangle on the page, in CSS pixels: left, top, width, height."""
        return self.js(f"(r => [r.left, r.top, r.width, r.height])"
                       f"(document.getElementById('{element}').getBoundingClientRect())")

    def centre(self, element):
        x, y, w, h = self.rect(element)
        return x + w / 2, y + h / 2

    def click(self, element, **kw):
        self.b.click(*self.centre(element), **kw)

    def value(self, element):
        return self.js(f"document.getElementById('{element}').value")

    def focused(self):
        return self.js('document.activeElement.id')

    def status(self):
        return self.js("document.getElementById('status').textContent")

    def alert(self):
        """The error box as a screen reader reads it, its caption and its
        text (its description); empty while it is closed."""
        return self.js("(b => b.open ? document.getElementById(b.getAttribute('aria-labelledby')).textContent + ': ' + "
                       "document.getElementById(b.getAttribute('aria-describedby')).textContent : '')"
                       "(document.getElementById('errorbox'))")

    def waituntil(self, done, timeout=20):
        """Waits until done() is true; its last value."""
        deadline = time.monotonic() + timeout
        while True:
            value = done()
            if value or time.monotonic() > deadline:
                return value
            self.b.pause(0.05)

    def waitstatus(self, wanted, timeout=20):
        return self.waituntil(lambda: self.status() == wanted, timeout)

    def heard(self, role, wanted, timeout=10):
        """Whether the accessibility tree's region of that role reads `wanted`
        (the tree follows the page a moment later); what it read."""
        region = self.waituntil(lambda: (lambda r: r if r and r[1] == wanted else None)(self.b.region(role)), timeout)
        return bool(region), repr(region or self.b.region(role))

    def enter(self, a, b, c):
        """Reset, then A, B and C typed with the Enter walk; the focus is on solve."""
        self.b.key('r', ALT)
        self.waitstatus(SUPPLY)
        for text in (a, b, c):
            self.b.type(text)
            self.b.key('Enter')
        self.waituntil(lambda: self.focused() == 'gobtn')

    def picture(self, name, element):
        """The element's picture against the reference: at most 0.2 % of the
        pixels off by more than 24 in a channel (the browser's font
        rasteriser and its anti-aliasing)."""
        x, y, w, h = self.rect(element)
        shown = image(self.b.screenshot((x, y, w, h)))
        name = f'{name}-{self.engine}'
        path = os.path.join(PICTURES, f'{name}.png')
        if self.remake:
            shown.save(path)
            return check(f'picture {name} written', True)
        if not os.path.exists(path):
            shown.save(os.path.join(self.keep, f'{name}-shown.png'))
            return check(f'picture {name}', False, f'no reference {path}')
        reference = Image.open(path).convert('RGB')
        if reference.size != shown.size:
            shown.save(os.path.join(self.keep, f'{name}-shown.png'))
            return check(f'picture {name}', False, f'{shown.size} against {reference.size}')
        difference = ImageChops.difference(reference, shown)
        off = sum(1 for p in difference.getdata() if max(p) > 24)
        if off > 0.002 * shown.size[0] * shown.size[1]:
            shown.save(os.path.join(self.keep, f'{name}-shown.png'))
            difference.point(lambda v: 255 if v > 24 else 0).save(os.path.join(self.keep, f'{name}-differing.png'))
            return check(f'picture {name}', False, f'{off} pixels differ')
        return check(f'picture {name}', True)


def layout(s):
    """At 100 % the windows are the design's rectangles, to the pixel."""
    cx, cy, cw, ch = s.rect('Form1client')
    size = tuple(WINDOWS['Form1']['size'])
    check(f'the main window\'s client area is {size[0]} x {size[1]}', (cw, ch) == size, f'{cw} x {ch}')
    wrong = []
    for element, design in DESIGN.items():
        x, y, w, h = s.rect(element)
        if (round(x - cx, 2), round(y - cy, 2), w, h) != design:
            wrong.append(f'{element} at {x - cx:g},{y - cy:g} {w:g}x{h:g}, not {design}')
    check('every control at its place and size', not wrong, '; '.join(wrong))
    outer = tuple(WINDOWS['infoform']['outer'])
    ix, iy, iw, ih = s.rect('infoform') if s.js("!document.getElementById('infoform').hidden") else (0, 0) + outer
    check(f'the help window is {outer[0]} x {outer[1]}', (iw, ih) == outer, f'{iw} x {ih}')


# What a screen reader finds: each element by its role and name.
ACCESSIBLE = [(e, 'textbox', name) for e, name in (('aedit', 'A'), ('Bedit', 'B'), ('Cedit', 'C'), ('xedit', 'x'),
                                                   ('yedit', 'y'))] + \
             [(e, 'button', name) for e, name in (('resetbtn', 'reset'), ('gobtn', 'solve'), ('infobtn', 'info'),
                                                  ('upbtn', 'next'), ('downbtn', 'previous'))] + \
             [('banner', 'image', 'A x + B y = C')]


def accessibility(s):
    """What a screen reader finds: the fields by their names, the buttons,
    the banner's text (the status region's text is heard elsewhere)."""
    missing = [f'{e} ({role} "{name}")' for e, role, name in ACCESSIBLE if not s.b.accessible(e, role, name)]
    check('to a screen reader: text boxes A, B, C, x, y, the buttons and the banner', not missing,
          f'missing {missing}')


# The user's scenarios, each a part that starts from a freshly loaded page
# (the runner loads it) and can run alone.

def opening(s):
    """The windows as the page opens: title, icon, status, focus, layout."""
    check('the page is titled "Quotra"', s.js('document.title') == 'Quotra')
    check('the program\'s icon is the favicon',
          s.js("document.querySelector('link[rel=icon]').href.endsWith('/favicon.png')"))
    check('the status line says "supply integers A, B and C" at the start', s.waitstatus(SUPPLY), repr(s.status()))
    check('the keyboard is in A at the start', s.waituntil(lambda: s.focused() == 'aedit'), s.focused())
    check('both step buttons are disabled at the start',
          s.js("document.getElementById('upbtn').disabled && document.getElementById('downbtn').disabled"))
    layout(s)
    accessibility(s)
    if s.chromium:
        check('the accessibility tree\'s status region reads the status line', *s.heard('status', SUPPLY))


def tabwalk(s):
    """Tab runs through A, B, C, reset, solve and info, and on out of the
    window into the page and the browser: no keyboard trap."""
    b = s.b
    s.waituntil(lambda: s.focused() == 'aedit')
    order = []
    for _ in range(6):
        order.append(s.focused())
        b.key('Tab')
    left = s.waituntil(lambda: s.js("document.activeElement.closest('#pagefoot') !== null"))
    check('Tab runs through A, B, C, reset, solve and info', order ==
          ['aedit', 'Bedit', 'Cedit', 'resetbtn', 'gobtn', 'infobtn'], repr(order))
    check('and then out of the window to the page\'s links, no keyboard trap', left,
          s.js("document.activeElement.outerHTML.slice(0, 60)"))
    b.key('Tab', SHIFT)
    check('Shift+Tab comes back in, on info, without a reset', s.waituntil(lambda: s.focused() == 'infobtn') and
          s.status() == SUPPLY, s.focused())


def solving(s):
    """Typing through the filter, the Enter walk and solve; then next and
    previous, by their keys and by the mouse, the focus staying."""
    b = s.b
    s.click('aedit')
    b.type('x5')  # the letter is swallowed
    b.key('Enter')
    b.type('a3')
    b.key('Enter')
    b.type('7.')
    b.key('Enter')
    b.key('Enter')
    check('typed 5, 3, 7 with Enter: x 2, y -1', s.waitstatus('solution found, x 2, y -1'), repr(s.status()))
    check('and the fields say so', [s.value(e) for e in ('aedit', 'Bedit', 'Cedit', 'xedit', 'yedit')] ==
          ['5', '3', '7', '2', '-1'], repr([s.value(e) for e in ('aedit', 'Bedit', 'Cedit', 'xedit', 'yedit')]))
    if s.chromium:
        check('a screen reader hears "solution found, x 2, y -1"', *s.heard('status', 'solution found, x 2, y -1'))
    s.picture('main-solved', 'Form1')

    b.key('n', ALT)
    check('Alt+N steps to the next solution', s.waitstatus('solution found, x 5, y -6'), repr(s.status()))
    b.key('p', ALT)
    check('Alt+P steps back', s.waitstatus('solution found, x 2, y -1'), repr(s.status()))
    s.click('upbtn')
    check('a click on next steps', s.waitstatus('solution found, x 5, y -6'), repr(s.status()))
    s.click('downbtn')
    check('a click on previous steps back', s.waitstatus('solution found, x 2, y -1'), repr(s.status()))
    check('the step buttons never take the focus', s.focused() == 'gobtn', s.focused())
    s.click('upbtn', count=2)
    check('a double click on next steps twice', s.waitstatus('solution found, x 8, y -11'), repr(s.status()))


def editing(s):
    """A plain letter in a field is swallowed; typing takes the solution
    away, and the same digit typed over itself does not; copy and paste."""
    b = s.b
    s.enter('5', '3', '7')
    b.key('Enter')
    s.waitstatus('solution found, x 2, y -1')
    s.click('aedit', count=2)
    b.type('5')
    b.pause(0.3)  # proves that nothing happens
    check('5 typed over the selected 5 of A keeps the solution', s.status() == 'solution found, x 2, y -1' and
          s.value('xedit') == '2', repr(s.status()))
    s.click('Cedit')
    b.type('s')
    check('plain s in a field is swallowed', s.value('Cedit') == '7', repr(s.value('Cedit')))
    b.type('1')
    check('the first keystroke takes the solution away', s.waitstatus(SUPPLY) and s.value('xedit') == '',
          repr(s.status()))

    # Copy from y and paste into A by the editing commands (a context menu's).
    s.enter('5', '3', '7')
    b.key('Enter')
    s.waitstatus('solution found, x 2, y -1')
    s.click('yedit', count=2)
    check('a double click selects the whole number, minus and all',
          s.waituntil(lambda: s.js("(e => e.value.slice(e.selectionStart, e.selectionEnd))(document.activeElement)")
                      == '-1'), repr(s.js("document.activeElement.id")))
    if s.chromium:
        b.call('Input.dispatchKeyEvent', type='rawKeyDown', key='Unidentified', commands=['copy'])
        b.key('r', ALT)
        s.waitstatus(SUPPLY)
        b.call('Input.dispatchKeyEvent', type='rawKeyDown', key='Unidentified', commands=['paste'])
        check('y copied and pasted into A, unfiltered', s.waituntil(lambda: s.value('aedit') == '-1'),
              repr(s.value('aedit')))


def buttons(s):
    """Reset, by its mnemonic, by a plain letter on a button, by a click;
    solve's other outcomes."""
    b = s.b
    s.enter('2', '3', '5')
    b.key('s')  # a plain letter on the focused solve button
    check('plain s on a button solves', s.waitstatus('solution found, x 1, y 1'), repr(s.status()))
    b.key('r')
    check('plain r on a button resets', s.waitstatus(SUPPLY), repr(s.status()))
    s.enter('2', '3', '5')
    b.key('Enter')
    s.waitstatus('solution found, x 1, y 1')
    s.click('resetbtn')
    check('a click on reset resets, and the keyboard is in A', s.waitstatus(SUPPLY) and
          s.waituntil(lambda: s.focused() == 'aedit'), repr((s.status(), s.focused())))
    s.enter('4', '6', '9')
    b.key('Enter')
    check('no solution for 4, 6, 9', s.waitstatus('no solution for this numbers'), repr(s.status()))
    s.enter('4', '6', '8')
    b.key('s', ALT)
    check('Alt+S on 4, 6, 8 reduces them', s.waitstatus('A, B, C reduced') and
          [s.value(e) for e in ('aedit', 'Bedit', 'Cedit')] == ['2', '3', '4'], repr(s.status()))
    s.enter('', '3', '4')
    b.key('Enter')
    check('solve with A empty says so, and the keyboard is in A', s.waitstatus('A is missing') and
          s.focused() == 'aedit', repr((s.status(), s.focused())))


def helpwindow(s):
    """The help window: opened by Alt+I, the main window disabled while it
    shows, Esc closes it, and the return resets the main window."""
    b = s.b
    s.enter('', '3', '4')
    b.key('Enter')
    before = s.waituntil(lambda: s.status() == 'A is missing' and s.status())
    b.key('i', ALT)
    check('Alt+I opens the help window, the keyboard in its text',
          s.waituntil(lambda: s.js("!document.getElementById('infoform').hidden") and s.focused() == 'Memo1'),
          s.focused())
    check('the help text is the program\'s', s.js("document.getElementById('Memo1').value.startsWith("
                                                  "'This program solves x and y in equations like: ')"))
    b.key('Tab')
    b.key('Tab', SHIFT)
    check('Tab and Shift+Tab keep the keyboard in it', s.focused() == 'Memo1', s.focused())
    s.picture('info', 'infoform')
    s.click('gobtn')
    s.js(ALTSEEN)
    b.key('s', ALT)
    b.pause(0.3)  # proves that nothing happens
    check('the main window takes no click and no mnemonic meanwhile', s.status() == before, repr(s.status()))
    check('nor does the browser: Alt+S opens no menu of its own', s.js('window.quotraaltkept') is True,
          repr(s.js('window.quotraaltkept')))
    b.key('Escape')
    check('Esc closes the help window and the main window is reset', s.waitstatus(SUPPLY) and
          s.waituntil(lambda: s.js("document.getElementById('infoform').hidden")), repr(s.status()))
    check('after the help window the keyboard is in A again', s.waituntil(lambda: s.focused() == 'aedit'),
          s.focused())
    s.click('infobtn')
    check('a click on info opens it too', s.waituntil(lambda: s.js("!document.getElementById('infoform').hidden")))
    s.click('infoformclose')
    check('its close box closes it', s.waituntil(lambda: s.js("document.getElementById('infoform').hidden")))


# Where a press finds no control: (what, element, where in it: a fraction of
# its width and height).
NOCONTROL = (
    ('the window\'s background', 'Form1client', (0.02, 0.97)),
    ('a group box', 'GroupBox2', (0.5, 0.9)),
    ('a group box\'s caption', 'GroupBox1caption', (0.5, 0.5)),
    ('the label B', 'StaticText2', (0.5, 0.5)),
    ('the caption "next"', 'StaticText6', (0.5, 0.5)),
    ('the banner', 'bannerplus', (0.5, 0.5)),
    ('the status area', 'msgbox', (0.5, 0.5)),
    ('the window\'s title', 'Form1title', (0.5, 0.5)),
)


def pressing(s):
    """A press where there is no control keeps the focus where it was, as on
    the desktop (a label gives it to no field), and the keys go on working."""
    b = s.b
    for what, element, (fx, fy) in NOCONTROL:
        s.click('Cedit')
        s.waituntil(lambda: s.focused() == 'Cedit')
        x, y, w, h = s.rect(element)
        b.click(x + fx * w, y + fy * h)
        b.pause(0.1)
        check(f'a press on {what} keeps the focus in C', s.focused() == 'Cedit', s.focused())
    b.key('Enter')
    check('and Enter still walks on from C', s.waituntil(lambda: s.focused() == 'gobtn'), s.focused())


# Whether the last Alt+letter the page got was kept from the browser (its
# menus, its own access keys): recorded where the browser would act on it.
ALTSEEN = ("(window.quotraaltkept === undefined && window.addEventListener('keydown', "
           "e => { if (e.altKey && e.key.length == 1) window.quotraaltkept = e.defaultPrevented; }), "
           "window.quotraaltkept = null)")


def errorbox(s):
    """The error boxes: the caption, the text, the alert; the box blocks the
    windows; Enter closes it and the focus is where it was; an overflow and
    a text with invisible characters."""
    b = s.b
    s.enter('-', '3', '7')
    b.key('Enter')
    shown = s.waituntil(s.alert)
    check('a conversion error shows its box, its caption and its text',
          shown == "quotra: '-' is not a valid integer value.", repr(shown))
    check('the box is a modal dialog captioned "quotra"',
          s.js("document.getElementById('errorbox').open && document.getElementById('errorcaption').textContent")
          == 'quotra')
    check('to a screen reader it is a dialog named "quotra"', b.accessible('errorbox', 'dialog', 'quotra'))
    if s.chromium:
        nodes = b.accessibilitytree()
        check('and its description is the text',
              any(n.get('role', {}).get('value') == 'dialog' and
                  "is not a valid integer value" in n.get('description', {}).get('value', '') for n in nodes))
    s.picture('errorbox', 'errorbox')
    s.click('resetbtn')
    s.js(ALTSEEN)
    b.key('r', ALT)
    b.pause(0.3)  # proves that nothing happens
    check('the windows take no click and no mnemonic while the box shows', s.value('aedit') == '-',
          repr(s.value('aedit')))
    check('nor does the browser take Alt+R', s.js('window.quotraaltkept') is True, repr(s.js('window.quotraaltkept')))
    b.key('Enter')
    check('Enter closes the box',
          s.waituntil(lambda: not s.js("document.getElementById('errorbox').open") and s.alert() == ''))
    check('the focus is back on solve', s.waituntil(lambda: s.focused() == 'gobtn'), s.focused())
    check('and the fields are as they were', [s.value(e) for e in ('aedit', 'Bedit', 'Cedit')] == ['-', '3', '7'])
    b.key('Enter')
    check('Enter fails the same way again', s.waituntil(s.alert) == shown, repr(s.alert()))
    b.key('Escape')
    check('Esc closes the box too', s.waituntil(lambda: not s.js("document.getElementById('errorbox').open")))

    s.enter('1', '999999999', '999999')
    b.key('Enter')
    s.waitstatus('solution found, x 999999, y 0')
    for _ in range(2):
        b.key('n', ALT)
    s.waitstatus('solution found, x 2000999997, y -2')
    b.key('n', ALT)
    shown = s.waituntil(s.alert)
    check('a step beyond 32 bits reports the integer overflow', shown == 'quotra: Integer overflow.', repr(shown))
    b.key('Enter')
    s.waituntil(lambda: s.alert() == '')
    check('the solution stays after the refused step', s.status() == 'solution found, x 2000999997, y -2' and
          s.value('xedit') == '2000999997', repr(s.status()))

    # A text a user pastes that cannot be seen as itself: shown by stand-ins.
    s.enter('', '3', '7')
    s.js("(e => { e.value = '1\\u202e2'; e.dispatchEvent(new Event('input')); })(document.getElementById('aedit'))")
    s.click('gobtn')
    shown = s.waituntil(s.alert)
    check('an invisible character of the text is shown by its name',
          shown == "quotra: '1\u2039RLO\u203a2' is not a valid integer value.", repr(shown))
    b.key('Enter')
    s.waituntil(lambda: s.alert() == '')


def closing(s):
    """Closing the main window ends the program, and the page says so."""
    b = s.b
    s.click('Form1close')
    ended = b.waitfor("!document.getElementById('problem').hidden && "
                      "document.getElementById('problemtext').textContent", 20, 'the page to say Quotra ended')
    check('the close box ends Quotra and the page says so', 'Quotra has ended' in ended, repr(ended))


def flood(s):
    """A flood of error boxes, the page's memory steady."""
    b = s.b
    s.enter('-', '3', '7')
    memory = []
    for n in range(1, 101):
        b.key('Enter')
        if not s.waituntil(s.alert, 10):
            check('100 error boxes open and close', False, f'box {n} did not open')
            break
        b.key('Enter')
        if not s.waituntil(lambda: s.alert() == '' and s.focused() == 'gobtn', 10):
            check('100 error boxes open and close', False, f'box {n} did not close')
            break
        if n in (20, 100):
            b.call('HeapProfiler.collectGarbage')
            b.pause(0.5)
            memory.append((s.js('quotraPage.heapsize()') // 1024, b.call('Runtime.getHeapUsage')['usedSize'] // 1024))
    else:
        check('100 error boxes open and close', True)
        (heap0, js0), (heap1, js1) = memory
        print(f'  after box 20 and box 100: program heap {heap0} and {heap1} KiB, JavaScript heap {js0} and {js1} KiB')
        check('the program\'s heap does not grow over the last 80 boxes', heap1 == heap0)
        check('the page\'s JavaScript heap grows by at most 256 KiB', js1 - js0 <= 256, f'{js1 - js0} KiB')


def browserside(s):
    """What the page did besides, as Chromium records it, over a solve and a
    visit to the help window."""
    b = s.b
    s.enter('5', '3', '7')
    b.key('Enter')
    s.waitstatus('solution found, x 2, y -1')
    b.key('i', ALT)
    s.waituntil(lambda: s.focused() == 'Memo1')
    b.key('Escape')
    s.waitstatus(SUPPLY)
    check('no error in the console', not b.consoleproblems(), '; '.join(b.consoleproblems()[:5]))
    origin = s.url.rstrip('/')
    others = [u for u in b.requests() if not u.startswith(origin + '/')]
    check('no request to any other origin', not others, ' '.join(others[:5]))
    stored = s.js('''(async () => [document.cookie, localStorage.length, sessionStorage.length,
        (await indexedDB.databases()).length, (await navigator.serviceWorker.getRegistrations()).length,
        (await caches.keys()).length])()''')
    check('nothing stored (cookies, local and session storage, IndexedDB, service workers, caches)',
          stored == ['', 0, 0, 0, 0, 0], repr(stored))
    refused = s.js('''new Promise((done) => {
        document.addEventListener('securitypolicyviolation', (e) => done(e.violatedDirective), {once: true});
        fetch('http://127.0.0.2:9/').catch(() => {});
        setTimeout(() => done('none'), 3000); })''')
    check('the Content-Security-Policy refuses a request elsewhere', refused == 'connect-src', repr(refused))
    refused = s.js('''(() => { try { document.getElementById('errortext').innerHTML = '<b>1</b>'; return 'written'; }
        catch (e) { return e.name; } })()''')
    check('Trusted Types refuse HTML written by script', refused == 'TypeError', repr(refused))


def rightedge(s):
    """The right edge of the window's rightmost buttons, in CSS pixels."""
    return max(s.rect(e)[0] + s.rect(e)[2] for e in ('infobtn', 'gobtn', 'upbtn'))


def reachable(s):
    """Every button within the page's width, or reached by scrolling it."""
    return rightedge(s) + s.js('scrollX') <= max(s.js('document.scrollingElement.scrollWidth'), s.js('innerWidth'))


# The controls a finger touches on a phone, each window's.
TOUCHED = ('aedit', 'Bedit', 'Cedit', 'xedit', 'yedit', 'upbtn', 'downbtn', 'resetbtn', 'gobtn', 'infobtn',
           'Form1close')


def hitareas(s, ids):
    """Each control's hit area, in CSS pixels: the box around every point
    (a grid of a third of a pixel) at which the page hands a touch to it."""
    return s.js("""((ids) => { const boxes = {};
        for (const id of ids) {
            const r = document.getElementById(id).getBoundingClientRect();
            let box = null;
            for (let y = r.top - 24; y <= r.bottom + 24; y += 1 / 3)
                for (let x = r.left - 24; x <= r.right + 24; x += 1 / 3) {
                    const hit = document.elementFromPoint(x, y);
                    if (hit && hit.closest('#' + id))
                        box = box ? [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y)]
                                  : [x, y, x, y];
                }
            boxes[id] = box && [box[0], box[1], box[2] - box[0] + 1 / 3, box[3] - box[1] + 1 / 3];
        }
        return boxes; })(""" + json.dumps(list(ids)) + ")")


def touchareas(s, name):
    areas = hitareas(s, TOUCHED)
    small = [f'{e} {a[2]:.1f} x {a[3]:.1f}' for e, a in areas.items() if not a or a[2] < 24 or a[3] < 24]
    smallest = min((a[2], a[3], e) for e, a in areas.items() if a)
    check(f'{name}: every control takes a touch over 24 x 24 CSS pixels at least (the smallest, '
          f'{smallest[2]}, {smallest[0]:.1f} x {smallest[1]:.1f})', not small, '; '.join(small))
    # Overlapping by more than a pixel: each point has one owner, but an
    # engine's hit testing snaps a scaled edge to a whole pixel, which moves
    # one edge of a box by up to a pixel against its neighbour's.
    overlapping = [f'{a} and {b}' for i, a in enumerate(TOUCHED) for b in TOUCHED[i + 1:]
                   if areas[a] and areas[b] and areas[a][0] + 1 < areas[b][0] + areas[b][2] and
                   areas[b][0] + 1 < areas[a][0] + areas[a][2] and areas[a][1] + 1 < areas[b][1] + areas[b][3] and
                   areas[b][1] + 1 < areas[a][1] + areas[a][3]]
    check(f'{name}: and no two of them overlap', not overlapping,
          '; '.join(overlapping) + ' ' + repr({e: [round(v, 1) for v in a] for e, a in areas.items() if a}))


def msgboxpixels(s):
    """The status area's picture, in pixels across, and the screen's pixels
    it covers (its CSS width, scaled down with the windows or not, times the
    device pixel ratio)."""
    return s.js("(() => { const c = document.getElementById('msgbox'); "
                "return [c.width, Math.round(c.getBoundingClientRect().width * devicePixelRatio)]; })()")


def crisp(s):
    """Whether the status area's picture is at the screen's pixels (within
    one, the rounding), waiting for a redraw."""
    return s.waituntil(lambda: (lambda p: abs(p[0] - p[1]) <= 1)(msgboxpixels(s)))


def scales(url, driver):
    """A change of screen scale while running: crisp, and whole (browser
    zoom itself is zoomkeys')."""
    with driver() as b:
        s = Tsession(b, url, None, False)
        s.start()
        # Chromium's emulation tells the page of a new ratio only with a new
        # size, as a move to another screen often brings.
        for n, ratio in enumerate((1.25, 1.5, 2)):
            b.setscreen(1000 + n, 768, ratio)
            across = DESIGN['msgbox'][2]
            canvas = s.waituntil(lambda: (lambda w: w if w == round(across * ratio) else None)(
                s.js("document.getElementById('msgbox').width")))
            check(f'at a scale of {ratio:g} the status area is drawn at the screen\'s pixels',
                  canvas == round(across * ratio), repr(s.js("document.getElementById('msgbox').width")))
            x, y, w, h = s.rect('Form1')
            check('and the window keeps its size in CSS pixels', (w, h) == tuple(WINDOWS['Form1']['outer']),
                  f'{w} x {h}')


def zoomkeys(url, driver):
    """Browser zoom by the user's own keys: Ctrl+plus on the pass's X server
    into the browser's window, step by step to 200 %, then Ctrl+0 back to
    100 %. At each step the windows are whole and the status area's picture
    is at the screen pixels it covers: its CSS width times the screen's
    pixels to a CSS pixel, the window's width on the X server over the
    page's width in CSS pixels (WebKit, unlike Chromium and Firefox, leaves
    zoom out of the device pixel ratio it tells the page)."""
    if not os.environ.get('DISPLAY'):
        check('zoom by keys has an X server for its window', False, 'DISPLAY is not set')
        return
    with driver(width=1100, height=800, headless=False) as b:
        s = Tsession(b, url, None, False)
        s.start()
        found = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', 'Quotra'],
                               capture_output=True, text=True, timeout=30).stdout.split()
        check('the browser\'s window is on the X server', bool(found))
        if not found:
            return
        geometry = subprocess.run(['xdotool', 'getwindowgeometry', '--shell', found[-1]],
                                  capture_output=True, text=True, timeout=30).stdout
        screenwidth = int(dict(line.split('=', 1) for line in geometry.split())['WIDTH'])

        def key(name, done):
            # Real key presses (XTEST) into the window with the keyboard's focus.
            subprocess.run(['xdotool', 'windowfocus', '--sync', found[-1]], check=True, timeout=30)
            subprocess.run(['xdotool', 'key', name], check=True, timeout=30)
            return s.waituntil(done)

        def pictureandcover():
            picture, width = s.js("(() => { const c = document.getElementById('msgbox'); "
                                  "return [c.width, c.getBoundingClientRect().width]; })()")
            return picture, width * screenwidth / s.js('innerWidth')

        def sharp():
            return s.waituntil(lambda: (lambda p, c: abs(p - c) <= max(1.5, c / 200))(*pictureandcover()))

        def textonscreen():
            # A label's text, in the screen's pixels: its CSS height times
            # the screen's pixels to a CSS pixel.
            return s.rect('StaticText1')[3] * screenwidth / s.js('innerWidth')

        full = s.js('innerWidth')
        before100 = textonscreen()
        zoom = 1
        while zoom < 1.99:
            before = zoom

            def zoomed():
                nonlocal zoom
                zoom = full / s.js('innerWidth')
                return zoom > before + 0.05

            if not key('ctrl+plus', zoomed):
                check('Ctrl+plus zooms in', False, f'still at {zoom * 100:.0f} %')
                return
            width = s.js('innerWidth')
            check(f'Ctrl+plus zooms in to {zoom * 100:.0f} %: every button within the page or reached by '
                  f'scrolling ({width} CSS pixels across)', s.waituntil(lambda: reachable(s)),
                  f'right edge {rightedge(s):g}, page {s.js("document.scrollingElement.scrollWidth")} wide')
            check('and the status area is drawn at the screen\'s pixels', sharp(),
                  'picture %d pixels across, covering %.1f' % pictureandcover())
            grown = textonscreen() / before100
            check(f'and the windows\' text is {grown:.2f} times its size at 100 % on screen '
                  f'(at least {0.95 * zoom:.2f})', grown >= 0.95 * zoom)
        check('Ctrl+0 goes back to 100 %', key('ctrl+0', lambda: s.js('innerWidth') == full),
              f'{s.js("innerWidth")} CSS pixels across')
        check('and the status area is drawn at the screen\'s pixels', sharp(),
              'picture %d pixels across, covering %.1f' % pictureandcover())


# Phones and tablets: a page's size in CSS pixels and its pixel ratio.
DEVICES = (('phone', 390, 844, 3), ('tablet', 768, 1024, 2), ('narrow phone', 320, 640, 2))


def devices(url, driver):
    """Phones and tablets: the window scaled down to the page's width, a tap
    puts the keyboard in a field, and what the keyboard types goes through
    the filter. Chromium emulates the devices whole, with an on-screen
    keyboard's committed text; Firefox their pages and taps, with keys."""
    for name, width, height, ratio in DEVICES:
        # Firefox's pages are told that their pointer is a finger.
        touch = [('ui.primaryPointerCapabilities', '1'), ('ui.allPointerCapabilities', '1')]
        with (driver(prefs=touch) if driver is Tfirefox else driver()) as b:
            b.setscreen(width, height, ratio, mobile=True)
            s = Tsession(b, url, None, False)
            s.start()
            right = rightedge(s)
            check(f'{name} ({width} x {height}): every button within the page\'s width', right <= width,
                  f'right edge {right:g}')
            check(f'{name}: the status area, scaled down with the windows, is drawn at the screen\'s pixels',
                  crisp(s), repr(msgboxpixels(s)))
            if name == 'phone':  # 390 CSS pixels across, the windows at 0.68 of their size
                touchareas(s, name)
            b.tap(*s.centre('Bedit'))
            check(f'{name}: a tap on B puts the keyboard there', s.waituntil(lambda: s.focused() == 'Bedit'),
                  s.focused())
            if s.chromium:
                # An on-screen keyboard's committed text, its Enter and Backspace.
                b.call('Input.insertText', text='3x')
                b.call('Input.insertText', text='4')
            else:
                b.type('3x4')
            b.key('Backspace')
            check(f'{name}: the keyboard\'s text goes through the filter',
                  s.waituntil(lambda: s.value('Bedit') == '3'), repr(s.value('Bedit')))
            b.key('Enter')
            check(f'{name}: its Enter walks on to C', s.waituntil(lambda: s.focused() == 'Cedit'), s.focused())
            # The text keyboard: a number pad has no minus sign on an iPhone.
            check(f'{name}: the fields ask for the text keyboard, Enter labelled next, and go in C',
                  s.js("[...document.querySelectorAll('#GroupBox1 input')].map(e => e.inputMode + ' ' + e.enterKeyHint)"
                       ".join()") == 'text next,text next,text go')


# Phones with their on-screen keyboard up, as the page asks for it (the
# keyboard makes the page shorter): each phone's size in CSS pixels, its
# pixel ratio, and the height the keyboard leaves.
KEYBOARDS = (('phone', 390, 844, 3, 508), ('phone on its side', 844, 390, 3, 190))


def unseen(s, ids):
    """Those of the elements that a person does not see whole: outside the
    part of the page on the screen (the visual viewport), or covered."""
    return s.js("""((ids) => ids.filter((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        const v = window.visualViewport, top = v ? v.offsetTop : 0, height = v ? v.height : innerHeight;
        if (r.top < top - 0.5 || r.bottom > top + height + 0.5 || r.left < -0.5 || r.right > innerWidth + 0.5)
            return true;
        const hit = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        return !(hit && hit.closest('#' + id)); }))(""" + json.dumps(list(ids)) + ")")


def keyboard(url, driver):
    """With a phone's keyboard up, the field typed into, the status line and
    "solve" are in the part of the page the keyboard leaves; with it down
    again, the windows are where they were."""
    for name, width, height, ratio, left in KEYBOARDS:
        touch = [('ui.primaryPointerCapabilities', '1'), ('ui.allPointerCapabilities', '1')]
        with (driver(prefs=touch) if driver is Tfirefox else driver()) as b:
            b.setscreen(width, height, ratio, mobile=True)
            s = Tsession(b, url, None, False)
            s.start()
            roomtop = "document.getElementById('deskroom').getBoundingClientRect().top + scrollY"
            placed = s.js(roomtop)
            b.tap(*s.centre('aedit'))
            s.waituntil(lambda: s.focused() == 'aedit')
            b.setscreen(width, left, ratio, mobile=True)
            for field in ('aedit', 'Bedit', 'Cedit'):
                if field != 'aedit':
                    b.tap(*s.centre(field))
                hidden = s.waituntil(lambda: s.focused() == field and not unseen(s, (field, 'msgbox', 'gobtn')), 5)
                check(f'{name} ({width} x {height}), the keyboard up ({left} high left): {field} focused, it, the '
                      'status line and solve are seen', hidden, f'focus {s.focused()}, unseen: '
                      f'{unseen(s, (field, "msgbox", "gobtn"))}')
            b.type('7')
            check(f'{name}: and typing goes on in C', s.waituntil(lambda: s.value('Cedit') == '7', 5),
                  repr(s.value('Cedit')))
            check(f'{name}: the status area is drawn at the screen\'s pixels there', crisp(s), repr(msgboxpixels(s)))
            b.setscreen(width, height, ratio, mobile=True)
            back = s.waituntil(lambda: abs(s.js(roomtop) - placed) < 1, 5)
            check(f'{name}: the keyboard down, the windows are back where they were', back,
                  f'{s.js(roomtop)} against {placed}')


def narrowwindow(url, driver):
    """A browser window narrower than the windows on a large screen (WebKit's
    driver has no phones): they keep their size, and the page scrolls."""
    with driver() as b:
        b.setscreen(320, 640)
        s = Tsession(b, url, None, False)
        s.start()
        width = s.js('document.documentElement.clientWidth')
        check(f'a window {width} pixels wide: the windows at their size, every button reached by scrolling',
              width < WINDOWS['Form1']['outer'][0] and s.rect('Form1')[2] == WINDOWS['Form1']['outer'][0] and
              reachable(s), f'right edge {rightedge(s):g}')
        check('and the status area is drawn at the screen\'s pixels', crisp(s), repr(msgboxpixels(s)))
        s.click('Bedit')
        b.type('3x4')
        check('and the fields take what is typed through the filter', s.waituntil(lambda: s.value('Bedit') == '34'),
              repr(s.value('Bedit')))


def textcontrasts(s, elements):
    """Each element's text colour against the background it lies on, as a
    contrast ratio."""
    ratios = {}
    for element in elements:
        colour, background = s.js(f"""(e => {{ const c = getComputedStyle(e); let b = e, bg;
            do {{ bg = getComputedStyle(b).backgroundColor; b = b.parentElement; }}
            while (b && (bg == 'rgba(0, 0, 0, 0)' || bg == 'transparent'));
            return [c.color, bg]; }})(document.getElementById('{element}'))""")
        ratios[element] = contrast(*[cssrgb(c) for c in (colour, background)])
    return ratios


def cssrgb(c):
    return tuple(int(float(v)) for v in c[c.index('(') + 1:c.index(')')].replace('/', ',').split(',')[:3])


def statuspixels(s):
    """The status area's picture as the screen shows it: its background (a
    corner's colour) and how many rows hold its text."""
    picture = image(s.b.screenshot(tuple(s.rect('msgbox'))))
    face = picture.getpixel((1, 1))
    rows = [y for y in range(picture.height)
            if any(sum(abs(a - b) for a, b in zip(picture.getpixel((x, y)), face)) > 120 for x in range(picture.width))]
    return face, (rows[-1] - rows[0] + 1 if rows else 0)


def highcontrast(url, driver):
    """Chromium's own high contrast (--force-high-contrast), the system's
    colours as a user who turns it on has them: the status line in its font
    and size, drawn in those colours; and forced colours switched on and off
    while the page is open, which the status area follows at once."""
    with Tbrowser(extra=['--force-high-contrast']) as b:
        s = Tsession(b, url, None, False)
        s.start()
        check('Chromium\'s high contrast is on', s.js("matchMedia('(forced-colors: active)').matches"))
        s.waitstatus(SUPPLY)
        face, rows = statuspixels(s)
        wanted = cssrgb(s.js("getComputedStyle(document.getElementById('msgbox')).backgroundColor"))
        check(f'the status text is {rows} pixels high, in its 17-pixel font (the canvas\'s own 10 pixels '
              f'would be 10 at most)', rows >= 13, f'{rows} rows')
        check('on the system\'s background', face == wanted, f'{face}, not {wanted}')
    with Tbrowser() as b:
        s = Tsession(b, url, None, False)
        s.start()
        s.waitstatus(SUPPLY)
        light = statuspixels(s)[0]
        for state, value in (('on', 'active'), ('off', 'none')):
            b.call('Emulation.setEmulatedMedia', features=[{'name': 'forced-colors', 'value': value}])
            wanted = cssrgb(s.js("getComputedStyle(document.getElementById('msgbox')).backgroundColor"))
            shown = s.waituntil(lambda: (lambda f: f if f == wanted else None)(statuspixels(s)[0]), 10)
            check(f'forced colours switched {state} while the page is open: the status area follows at once',
                  shown == wanted, f'{statuspixels(s)[0]}, not {wanted}')
        check('and is as it was once they are off', statuspixels(s)[0] == light)


# The texts and borders that are pale on the windows' faces by the design.
PALE = ('infobtn', 'resetbtn', 'StaticText4', 'StaticText5', 'bannerplus', 'bannereq', 'bannerx')


def morecontrast(url, driver):
    """prefers-contrast: more: the pale texts in stronger shades, 4.5:1 and
    more, the borders 3:1 and more, and the status line too; the design's
    colours otherwise."""
    with driver() as b:
        s = Tsession(b, url, None, False)
        s.start()
        before = textcontrasts(s, PALE)
        b.call('Emulation.setEmulatedMedia', features=[{'name': 'prefers-contrast', 'value': 'more'}])
        check('more contrast is asked for', s.waituntil(lambda: s.js("matchMedia('(prefers-contrast: more)').matches")))
        after = textcontrasts(s, PALE)
        for element in PALE:
            check(f'more contrast: {element} {before[element]:.2f}:1 by the design, {after[element]:.2f}:1 now '
                  f'(4.5:1 at least)', after[element] >= 4.5)
        borders = s.js("""['aedit', 'gobtn', 'Form1'].map(id => { const e = document.getElementById(id);
            return [id, getComputedStyle(e).borderTopColor]; })""")
        face = cssrgb(s.js("getComputedStyle(document.getElementById('Form1')).backgroundColor"))
        for element, colour in borders:
            ratio = contrast(cssrgb(colour), face)
            check(f'more contrast: {element}\'s border {ratio:.2f}:1 on the window\'s face (3:1 at least)', ratio >= 3)
        # The status line's red ("A is missing") in its stronger shade.
        s.click('gobtn')
        s.waitstatus('A is missing')
        picture = image(s.b.screenshot(tuple(s.rect('msgbox'))))
        darkest = min((picture.getpixel((x, y)) for x in range(picture.width) for y in range(picture.height)),
                      key=sum)
        ratio = contrast(darkest, picture.getpixel((1, 1)))
        check(f'more contrast: the status line\'s red {ratio:.2f}:1 on its area (4.5:1 at least)', ratio >= 4.5,
              repr(darkest))


def forcedcolours(url, driver):
    """Forced colours (high contrast): every text readable against its
    background, and the focus seen. Chromium emulates them; Firefox has them
    by its setting to use the system's colours for every page."""
    if driver is Tfirefox:
        # A window on the pass's X server: a driven Firefox's page has the
        # focus (and :focus matches) only once a real click has gone into
        # its window.
        browser = Tfirefox(prefs=[('browser.display.document_color_use', '2')], headless=not os.environ.get('DISPLAY'))
    else:
        browser = driver()
        browser.call('Emulation.setEmulatedMedia', features=[{'name': 'forced-colors', 'value': 'active'}])
    with browser as b:
        s = Tsession(b, url, None, False)
        s.start()
        check('forced colours are on', s.js("matchMedia('(forced-colors: active)').matches"))
        ratios = textcontrasts(s, ('infobtn', 'gobtn', 'resetbtn', 'GroupBox1caption', 'StaticText1', 'aedit',
                                   'bannerplus'))
        worst = [f'{element} {ratio:.2f}:1' for element, ratio in ratios.items() if ratio < 4.5]
        check('forced colours: every text readable against its background (4.5:1)', not worst, '; '.join(worst))
        # The focus seen: A's field with the focus and without.
        if not s.chromium:
            found = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--pid', str(b.process.pid),
                                    '--name', '.'], capture_output=True, text=True, timeout=30).stdout.split()
            if not check('Firefox\'s window is on the X server', bool(found)):
                return
            subprocess.run(['xdotool', 'windowfocus', '--sync', found[-1]], check=True, timeout=30)
            subprocess.run(['xdotool', 'mousemove', '--window', found[-1], '5', '200', 'click', '1'], check=True,
                           timeout=30)
            check('and its page has the focus', s.waituntil(lambda: s.js('document.hasFocus()')))
        s.click('Bedit')
        s.waituntil(lambda: s.focused() == 'Bedit')
        unfocused = image(b.screenshot(tuple(s.rect('aedit'))))
        s.click('aedit')
        s.waituntil(lambda: s.focused() == 'aedit')
        b.pause(0.3)
        focused = image(b.screenshot(tuple(s.rect('aedit'))))
        differ = sum(1 for p, q in zip(focused.getdata(), unfocused.getdata()) if p != q)
        check(f'forced colours: a focused field is seen as focused ({differ} pixels of A differ)', differ >= 100)


def progress(url, driver):
    """On a slow line the bar tells how much of the program has come, though
    the answer is compressed and its own length is not that of the program."""
    with Tbrowser() as b:
        b.call('Page.enable')
        b.call('Network.enable')
        # About 400 kbit/s with 150 ms round trips: the program takes a second.
        b.call('Network.emulateNetworkConditions', offline=False, latency=150, downloadThroughput=50000,
               uploadThroughput=50000)
        b.call('Page.addScriptToEvaluateOnNewDocument', source="""
            window.quotrastages = [];
            new MutationObserver(() => {
                const stage = document.getElementById('loadingstage');
                const bar = document.getElementById('progress');
                if (stage) window.quotrastages.push([stage.textContent, bar.hasAttribute('value') ? bar.value : null]);
            }).observe(document, {subtree: true, childList: true, characterData: true, attributes: true});""")
        b.open(url)
        b.waitfor("document.getElementById('desk') && !document.getElementById('desk').classList.contains('starting')",
                  60, 'the windows')
        stages = b.evaluate('window.quotrastages')
        between = sorted({int(text.split(': ')[1].split()[0]) for text, value in stages
                          if text.startswith('Downloading Quotra: ') and value is not None and 0 < value < 1})
        check('a slow download shows its percentage on the bar, rising', len(between) >= 2 and
              all(0 < p < 100 for p in between), repr(between))
        check('and the bar reaches its end before the program starts',
              any(text == 'Downloading Quotra: 100 %' and value == 1 for text, value in stages), repr(stages[-3:]))



# Text that arrives at once, into A: (what arrives, how, A's text after it).
# "insert" is an on-screen keyboard's committed text, "commit" an input
# method's composition and its commit, "paste" the clipboard pasted. A holds
# nine characters.
ARRIVING = (
    ('1-2', 'insert', '12'),
    ('--3', 'insert', '-3'),
    ('-12', 'insert', '-12'),
    ('a\uff112', 'insert', '2'),
    ('12', 'commit', '12'),
    ('-42', 'commit', '-42'),
    ('4-2', 'commit', '42'),
    ('\U0001F600' * 12, 'paste', '\U0001F600' * 9),
    ('12345678901', 'paste', '123456789'),
)


def arriving(url, driver):
    """What on-screen keyboards, input methods and pastes deliver gets in as
    the same characters typed one by one would: through the key filter
    against the field's text as it grows, and no more characters than the
    field holds (an emoji is one). A composition belongs to its field."""
    with driver() as b:
        b.call('Browser.grantPermissions', permissions=['clipboardReadWrite', 'clipboardSanitizedWrite'])
        s = Tsession(b, url, None, False)
        s.start()

        def intoA(text, how):
            s.click('resetbtn')
            s.waitstatus(SUPPLY)
            s.click('aedit')
            if how == 'insert':
                b.call('Input.insertText', text=text)
            elif how == 'commit':
                b.call('Input.imeSetComposition', text=text, selectionStart=len(text), selectionEnd=len(text))
                b.call('Input.insertText', text=text)
            else:
                b.call('Runtime.evaluate', expression=f'navigator.clipboard.writeText({json.dumps(text)})',
                       awaitPromise=True, userGesture=True)
                # The editing command alone: Ctrl+V is a control key the window swallows.
                b.call('Input.dispatchKeyEvent', type='rawKeyDown', commands=['paste'])
                b.call('Input.dispatchKeyEvent', type='keyUp')

        for text, how, wanted in ARRIVING:
            intoA(text, how)
            got = s.waituntil(lambda: s.value('aedit') == wanted, 3) or s.value('aedit')
            shown = ascii(text) if len(text) < 16 else f'{ascii(text[0])} x {len(text)}'
            check(f'{how} {shown} into an empty A gives {ascii(wanted)}', got is True, ascii(got))

        # Solve pressed while A is still composing: the composition is A's,
        # committed as the focus leaves it.
        s.click('resetbtn')
        s.waitstatus(SUPPLY)
        for field, text in (('Bedit', '5'), ('Cedit', '7')):
            s.click(field)
            b.call('Input.insertText', text=text)
        s.click('aedit')
        b.call('Input.imeSetComposition', text='42', selectionStart=2, selectionEnd=2)
        s.click('gobtn')
        check('solve pressed while A composes "42" solves 42 x + 5 y = 7',
              s.waituntil(lambda: s.status().startswith('solution found'), 5),
              f'A {s.value("aedit")!r}, status {s.status()!r}')
        # A lone surrogate in a field is quoted as the desktop quotes it.
        s.click('resetbtn')
        s.waitstatus(SUPPLY)
        s.js("document.getElementById('aedit').value = '\\ud8001'; document.getElementById('Bedit').value = '1'; "
             "document.getElementById('Cedit').value = '1'")
        s.click('gobtn')
        said = s.waituntil(lambda: s.alert(), 5)
        check('a lone surrogate is quoted as a question mark', said == "quotra: '?1' is not a valid integer value.",
              repr(said))


def limits(url, driver):
    """Browsers that cannot run Quotra get a message, not a blank page."""
    with Tbrowser() as b:
        b.call('Page.enable')
        b.call('Page.addScriptToEvaluateOnNewDocument', source='delete globalThis.WebAssembly;')
        b.open(url)
        try:
            text = b.waitfor("!document.getElementById('problem').hidden && "
                             "document.getElementById('problemtext').textContent", 30, 'the message')
        except Tdevtoolserror as e:
            text = str(e)
        check('no WebAssembly: the page says so', 'cannot run WebAssembly' in text, repr(text))
    with Tbrowser() as b:
        b.call('Emulation.setScriptExecutionDisabled', value=True)
        b.open(url)
        try:
            text = b.waitfor("document.readyState == 'complete' && location.href != 'about:blank' && "
                             "document.body.innerText.includes('JavaScript') && document.body.innerText",
                             30, 'the page without scripts')
        except Tdevtoolserror as e:
            text = str(e)
        check('scripts off: the page says so', 'JavaScript' in text and 'turned off' in text, repr(text))
        bar = b.evaluate("(r => [r.width, r.height])(document.getElementById('loading').getBoundingClientRect())")
        check('scripts off: no loading bar is shown', bar == [0, 0], repr(bar))


DRIVERS = {'chromium': Tbrowser, 'firefox': Tfirefox, 'webkit': Twebkit}
# The scenarios, in every engine, each on a page of its own in one browser;
# Chromium alone shows the heap and what the page requested and stored.
SCENARIOS = {
    'chromium': (opening, tabwalk, solving, editing, buttons, pressing, helpwindow, errorbox, flood, browserside,
                 closing),
    'firefox': (opening, tabwalk, solving, editing, buttons, pressing, helpwindow, errorbox, closing),
    'webkit': (opening, tabwalk, solving, editing, buttons, pressing, helpwindow, errorbox, closing),
}
# What each engine's driver can show beyond the scenarios, each in a browser
# of its own. WebKit's has no other pixel ratio, no phone or touch, and
# WebKit no forced colours on Linux.
PARTS = {
    'chromium': (scales, zoomkeys, devices, keyboard, forcedcolours, highcontrast, morecontrast, arriving, progress, limits),
    'firefox': (scales, zoomkeys, devices, keyboard, forcedcolours),
    'webkit': (narrowwindow, zoomkeys),
}


def oncemore(what, run):
    """Runs run(). Where the browser lost the page's process under it (it
    crashed, or the browser ended it for hung, as WebKit does on a heavily
    loaded machine), says so and runs it once more, in a new browser: a
    second loss fails it. Any other error fails it at once."""
    try:
        run()
    except Tbrowserlost as e:
        print(f'  {engine}: {what}: the browser lost the page ({e}); once more, in a new browser', flush=True)
        run()


def partnames(name):
    return [p.__name__ for p in SCENARIOS[name] + PARTS[name]]


def main():
    global engine
    parser = argparse.ArgumentParser()
    parser.add_argument('site')
    parser.add_argument('--engines', default='chromium,firefox,webkit')
    parser.add_argument('--remake-pictures', action='store_true')
    parser.add_argument('--keep', default='/tmp')
    parser.add_argument('--design', help='the page tool\'s design.json (default: beside SITE)')
    parser.add_argument('--parts', help='only these parts, by name (default: all of the engine\'s)')
    parser.add_argument('--list', action='store_true', help='the parts of each engine, a line each')
    args = parser.parse_args()
    if args.list:
        for name in args.engines.split(','):
            print(name, ' '.join(partnames(name)))
        return 0
    wanted = set(args.parts.split(',')) if args.parts else None
    for name in args.engines.split(','):
        unknown = (wanted or set()) - set(partnames(name))
        if unknown and len(args.engines.split(',')) == 1:
            print(f'web: {name} has no part {" ".join(sorted(unknown))}; its parts: {" ".join(partnames(name))}')
            return 2
    loaddesign(args.design or os.path.join(args.site, '..', 'design.json'))
    with served(args.site) as url:
        for name in args.engines.split(','):
            engine = name
            started = time.monotonic()
            scenarios = [p for p in SCENARIOS[name] if wanted is None or p.__name__ in wanted]
            browsers = []  # the scenarios' one browser, while it lasts

            def scenario(part):
                if not browsers:
                    browsers.append(DRIVERS[name]())
                try:
                    s = Tsession(browsers[0], url, args.keep, args.remake_pictures, name)
                    s.start()
                    part(s)
                except Tbrowserlost:
                    browsers.pop().close()
                    raise
            try:
                for part in scenarios:
                    try:
                        oncemore(f'the {part.__name__} scenario', lambda: scenario(part))
                    except Tdevtoolserror as e:
                        check(f'the {part.__name__} scenario ran to its end', False, str(e))
            finally:
                for browser in browsers:
                    browser.close()
            for part in PARTS[name]:
                if wanted is not None and part.__name__ not in wanted:
                    continue
                try:
                    oncemore(f'the {part.__name__} checks', lambda: part(url, DRIVERS[name]))
                except Tdevtoolserror as e:
                    check(f'the {part.__name__} checks ran to their end', False, str(e))
            print(f'  ({name}: {time.monotonic() - started:.0f} s)')
    engine = ''
    if not checked:
        print('web: no check ran')
        return 1
    print(f'web: {len(failures)} check(s) failed' if failures else f'web: every check passed ({checked})')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
