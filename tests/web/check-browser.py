#!/usr/bin/python3
"""The web pass: Quotra's site served on 127.0.0.1 and used in a headless
Chromium with real key and mouse events, as a user would.

    check-browser.py SITE [--remake-pictures] [--keep FOLDER]

Prints one line per check and ends with exit code 1 when any failed. The
pictures of the windows are compared with tests/web/pictures/; on a
difference the picture shown is kept in FOLDER (default /tmp) as
NAME-shown.png beside NAME-differing.png. --remake-pictures writes the
references anew instead, after a deliberate change to what the windows show.
"""
import argparse
import io
import os
import subprocess
import sys
import time

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import ALT, Tbrowser, Tdevtoolserror  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, 'pictures')
PAGECOLOUR = (51, 51, 51)
# Qt's frame in the browser: a border of 4 pixels and a title bar, 26 pixels
# from the frame's top to the client area.
BORDER, TITLE = 4, 26
# Centres of the main window's controls, in its client area (ui/Unit1.cpp).
CONTROLS = {
    'aedit': (116, 134), 'Bedit': (116, 182), 'Cedit': (116, 230),
    'xedit': (364, 142), 'yedit': (364, 198),
    'upbtn': (484, 156), 'downbtn': (484, 180),
    'resetbtn': (389, 356), 'gobtn': (493, 356), 'infobtn': (509, 32),
}
FIRSTFRAME = "performance.getEntriesByName('quotra-first-frame').length > 0"
SUPPLY = 'supply integers A, B and C'

failures = []


def check(name, ok, detail=''):
    print(f'{"ok" if ok else "FAILED"}: {name}{": " + detail if detail and not ok else ""}', flush=True)
    if not ok:
        failures.append(name)
    return ok


def image(png):
    return Image.open(io.BytesIO(png)).convert('RGB')


def windows(picture):
    """The bounding box (left, top, right, bottom) of everything not page colour."""
    mask = Image.new('RGB', picture.size, PAGECOLOUR)
    return ImageChops.difference(picture, mask).getbbox()


class Tsession:
    def __init__(self, browser, url, keep, remake):
        self.b, self.url, self.keep, self.remake = browser, url, keep, remake
        self.frame = None

    def start(self):
        started = time.monotonic()
        self.b.open(self.url)
        try:
            self.b.waitfor(FIRSTFRAME, 90, 'the main window\'s first picture')
        except Tdevtoolserror as e:
            stage = self.b.evaluate("document.getElementById('loadingstage').textContent + ' | ' + "
                                   "document.getElementById('problemtext').textContent")
            raise Tdevtoolserror(f'{e}; the page says: {stage}') from e
        self.b.pause(0.3)
        self.frame = windows(image(self.b.screenshot()))
        return time.monotonic() - started

    def at(self, control):
        x, y = CONTROLS[control]
        return self.frame[0] + BORDER + x, self.frame[1] + TITLE + y

    def click(self, control, **kw):
        self.b.click(*self.at(control), **kw)

    # The page's regions as the page holds them (for waiting on), and as the
    # browser's accessibility tree gives them to a screen reader.
    def status(self):
        return self.b.evaluate("document.getElementById('status').textContent")

    def alert(self):
        return self.b.evaluate("document.getElementById('alert').textContent")

    def heard(self, role, wanted, timeout=10):
        """Whether the accessibility tree's region of that role reads `wanted`
        (the tree follows the page a moment later); what it read."""
        deadline = time.monotonic() + timeout
        while True:
            region = self.b.region(role)
            if region and region[1] == wanted or time.monotonic() > deadline:
                return bool(region and region[1] == wanted), repr(region)
            self.b.pause(0.1)

    def waitstatus(self, wanted, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.status() == wanted:
                return True
            self.b.pause(0.05)
        return False

    def waitalert(self, wanted, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            shown = self.alert()
            if (shown == wanted) if wanted is not None else bool(shown):
                return shown
            self.b.pause(0.05)
        return None

    def waittitlebar(self, top, timeout=20):
        """The help window's title bar once it shows above the main window's
        top (up to timeout seconds), or None."""
        deadline = time.monotonic() + timeout
        while True:
            bar = self.titlebar()
            if bar is not None and bar[1] < top or time.monotonic() > deadline:
                return bar
            self.b.pause(0.1)

    def pressuntil(self, key, done, what, modifiers=0):
        """Presses the key until done() holds, and returns its value. A key
        pressed while the keyboard passes from one window to the next (a box
        closing, say) reaches neither, and pressing it again is what a user
        does; each wait is longer than the last, for a busy machine."""
        for attempt, wait in enumerate((1, 3, 10)):
            self.b.key(key, modifiers)
            deadline = time.monotonic() + wait
            while time.monotonic() < deadline:
                value = done()
                if value:
                    if attempt:
                        print(f'  ({what}: the key was pressed {attempt + 1} times)')
                    return value
                self.b.pause(0.05)
        return None

    def openbox(self):
        """Enter on solve until an error box has the keyboard; its alert text."""
        return self.pressuntil('Enter', self.alert, 'an error box opened')

    def closebox(self):
        """Enter on the box until it is gone. The next key comes a moment
        later, as a user's does: within a few milliseconds of the box closing
        the keyboard has not yet reached the main window."""
        closed = self.pressuntil('Enter', lambda: self.alert() == '', 'the error box closed') is not None
        self.b.pause(0.1)
        return closed

    def enter(self, a, b, c):
        """Resets, then types A, B and C with the Enter walk: the focus ends on solve."""
        self.b.key('r', ALT)
        self.waitstatus(SUPPLY)
        for text in (a, b, c):
            self.b.type(text)
            self.b.key('Enter')

    def picture(self, name, box):
        shown = image(self.b.screenshot(box))
        reference = os.path.join(PICTURES, f'{name}.png')
        if self.remake:
            os.makedirs(PICTURES, exist_ok=True)
            shown.save(reference)
            print(f'wrote {reference}')
            return True
        if not os.path.exists(reference):
            return check(f'picture {name}', False, f'no reference {reference}; run with --remake-pictures')
        expected = Image.open(reference).convert('RGB')
        if expected.size != shown.size:
            shown.save(os.path.join(self.keep, f'{name}-shown.png'))
            return check(f'picture {name}', False, f'{shown.size} for {expected.size}')
        difference = ImageChops.difference(expected, shown)
        # Exact but for anti-aliasing that a renderer may round otherwise.
        differing = sum(1 for p in difference.getdata() if max(p) > 24)
        if differing > shown.size[0] * shown.size[1] // 500:
            shown.save(os.path.join(self.keep, f'{name}-shown.png'))
            difference.point(lambda v: 255 if v > 24 else 0).save(os.path.join(self.keep, f'{name}-differing.png'))
            return check(f'picture {name}', False, f'{differing} pixels differ; see {self.keep}/{name}-shown.png')
        return check(f'picture {name}', True)

    def titlebar(self, inside=False):
        """The box around the title bar colour: of every window (the main
        window's and the help window's together), or, inside=True, of the one
        inside the main window's client area (a message box's)."""
        picture = image(self.b.screenshot())
        top = self.frame[1] + TITLE if inside else 0
        picture = picture.crop((0, top, picture.size[0], picture.size[1]))
        blue = Image.new('RGB', picture.size, (48, 140, 198))
        mask = ImageChops.difference(picture, blue).convert('L').point(lambda v: 255 if v < 8 else 0)
        box = mask.getbbox()
        return box and (box[0], box[1] + top, box[2], box[3] + top)


def scenarios(s):
    b = s.b
    started = s.start()
    check('the page loads and the main window shows', True, f'{started:.1f} s')
    check('the page is titled "Quotra"', b.evaluate('document.title') == 'Quotra')
    left, top, right, bottom = s.frame
    width, height = b.evaluate('[innerWidth, innerHeight]')
    check('the main window is centred in the page',
          abs(left - (width - right)) <= 2 and abs(top - (height - bottom)) <= 2, f'frame {s.frame} in {width}x{height}')
    check('the status line is read out at the start', s.waitstatus(SUPPLY), repr(s.status()))
    check('the accessibility tree has it: a status region', *s.heard('status', SUPPLY))
    check('the program\'s icon is the favicon',
          b.evaluate("document.querySelector('link[rel=icon]').href.endsWith('/favicon.png')") and
          any(u.endswith('/favicon.png') for u in b.requests()))

    # Typing through the filter, the Enter walk and solve.
    b.type('x5')  # the letter is swallowed
    b.key('Enter')
    b.type('a3')
    b.key('Enter')
    b.type('7.')
    b.key('Enter')
    b.key('Enter')
    check('typed 5, 3, 7 with Enter: x 2, y -1', s.waitstatus('solution found, x 2, y -1'), repr(s.status()))
    check('a screen reader hears "solution found, x 2, y -1"', *s.heard('status', 'solution found, x 2, y -1'))
    s.picture('main-solved', (left, top, right - left, bottom - top))

    # Next and previous, by their keys and by the mouse.
    b.key('n', ALT)
    check('Alt+N steps to the next solution', s.waitstatus('solution found, x 5, y -6'), repr(s.status()))
    b.key('p', ALT)
    check('Alt+P steps back', s.waitstatus('solution found, x 2, y -1'), repr(s.status()))
    s.click('upbtn')
    check('a click on next steps', s.waitstatus('solution found, x 5, y -6'), repr(s.status()))
    s.click('downbtn')
    check('a click on previous steps back', s.waitstatus('solution found, x 2, y -1'), repr(s.status()))

    # The context menu's copy and paste: x into A.
    s.click('xedit', count=2)  # selects the whole number
    s.click('xedit', button='right')
    b.pause(0.5)
    b.key('c')  # the menu's "&Copy"
    b.key('r', ALT)
    s.waitstatus(SUPPLY)
    s.click('aedit', button='right')
    b.pause(0.5)
    b.key('p')  # the menu's "&Paste"
    b.pause(0.3)
    b.key('Enter')
    b.type('3')
    b.key('Enter')
    b.type('5')
    b.key('Enter')
    b.key('Enter')
    check('x copied and pasted into A with the context menu: 2, 3, 5 gives x 1, y 1',
          s.waitstatus('solution found, x 1, y 1'), repr(s.status()))

    # Reset, by its mnemonic, by a plain letter on a button, by a click.
    b.key('r', ALT)
    check('Alt+R resets', s.waitstatus(SUPPLY), repr(s.status()))
    s.enter('2', '3', '5')
    b.key('s')  # a plain letter on the focused solve button
    check('plain s on a button solves', s.waitstatus('solution found, x 1, y 1'), repr(s.status()))
    s.click('resetbtn')
    check('a click on reset resets', s.waitstatus(SUPPLY), repr(s.status()))
    s.enter('4', '6', '9')
    b.key('Enter')
    check('no solution for 4, 6, 9', s.waitstatus('no solution for this numbers'), repr(s.status()))
    s.enter('4', '6', '8')
    b.key('s', ALT)
    check('Alt+S on 4, 6, 8 reduces them', s.waitstatus('A, B, C reduced'), repr(s.status()))
    before = s.status()

    # The help window: opened by Alt+I, the main window blocked while it
    # shows, Esc closes it, and the return resets the main window.
    b.key('i', ALT)
    bar = s.waittitlebar(top)
    check('Alt+I opens the help window over the main window', bar is not None and bar[1] < top, repr(bar))
    if bar:
        b.pause(0.3)  # the text's first picture follows the frame's
        s.picture('info', (bar[0] - BORDER, bar[1] - BORDER, 480, 477))
    s.click('gobtn')  # beside the help window
    b.pause(0.3)
    check('the main window takes no click while the help window shows', s.status() == before, repr(s.status()))
    b.key('Escape')
    check('Esc closes the help window and the main window is reset', s.waitstatus(SUPPLY), repr(s.status()))
    b.type('5')
    b.key('Enter')
    b.type('3')
    b.key('Enter')
    b.type('7')
    b.key('Enter')
    b.key('Enter')
    check('after the help window the keyboard is in A again', s.waitstatus('solution found, x 2, y -1'),
          repr(s.status()))
    s.click('infobtn')
    bar = s.waittitlebar(top)
    check('a click on info opens it too', bar is not None and bar[1] < top, repr(bar))
    b.key('Escape')
    s.waitstatus(SUPPLY)

    # The error boxes: the text with the caption, for the alert region; the
    # box blocks the windows; Enter closes it and the focus is where it was.
    s.enter('-', '3', '7')
    shown = s.openbox()
    check('a conversion error shows its box, read out as an alert',
          shown == "Quotra: '-' is not a valid integer value.", repr(shown))
    check('the accessibility tree has it: an alert region', *s.heard('alert', shown))
    bar = s.titlebar(inside=True)
    if bar:
        # The box's frame, found by its title bar: as wide, and down along
        # the grey line of its left border to the bottom.
        picture = image(b.screenshot())
        x, y = bar[0] - 3, bar[1]
        while y < picture.size[1] - 1 and picture.getpixel((x, y)) == (202, 202, 202):
            y += 1
        box = (bar[0] - BORDER, bar[1] - BORDER, bar[2] - bar[0] + 2 * BORDER, y + 2 - (bar[1] - BORDER))
        s.picture('errorbox', box)
    s.click('resetbtn')
    b.pause(0.3)
    check('the windows take no click while the box shows', s.alert() == shown, repr(s.alert()))
    check('Enter closes the box and the alert region empties', s.closebox(), repr(s.alert()))
    again = s.openbox()
    check('the focus is back on solve: Enter fails the same way', again == shown, repr(again))
    s.closebox()

    s.enter('1', '999999999', '999999')
    b.key('Enter')
    s.waitstatus('solution found, x 999999, y 0')
    for n in (1, 2):
        b.key('n', ALT)
    shown = s.pressuntil('n', s.alert, 'the step refused', modifiers=ALT) if s.waitstatus(
        'solution found, x 2000999997, y -2') else None
    check('a step beyond 32 bits reports the integer overflow', shown == 'Quotra: Integer overflow.', repr(shown))
    s.closebox()
    check('the solution stays after the refused step', s.status() == 'solution found, x 2000999997, y -2',
          repr(s.status()))

    # A flood of error boxes, the page's memory steady: the program's heap
    # (WebAssembly memory, which would grow with a leak of the program's),
    # the page's JavaScript heap, and the whole renderer process, each after
    # a garbage collection, between box 20 and box 100.
    s.enter('-', '3', '7')
    memory = []
    for n in range(1, 101):
        if not s.openbox() or not s.closebox():
            check('100 error boxes open and close', False, f'box {n}: {s.alert()!r}')
            break
        if n in (20, 100):
            b.call('HeapProfiler.collectGarbage')
            b.pause(0.5)
            memory.append((b.evaluate('quotraPage.heapsize()') // 1024,
                           b.call('Runtime.getHeapUsage')['usedSize'] // 1024, b.pagememory()))
    else:
        check('100 error boxes open and close', True)
        (heap0, js0, pss0), (heap1, js1, pss1) = memory
        print(f'  after box 20 and box 100: program heap {heap0} and {heap1} KiB, JavaScript heap {js0} and '
              f'{js1} KiB, renderer {pss0} and {pss1} KiB')
        check('the program\'s heap does not grow over the last 80 boxes', heap1 == heap0, f'{heap0} -> {heap1} KiB')
        check('the page\'s JavaScript heap grows by at most 512 KiB', js1 - js0 <= 512, f'{js0} -> {js1} KiB')
        check('the renderer process grows by at most 4 MiB', pss1 - pss0 <= 4096, f'{pss0} -> {pss1} KiB')

    # What the page did besides.
    check('no error in the console', not b.consoleproblems(), '; '.join(b.consoleproblems()[:5]))
    origin = s.url.rstrip('/')
    others = [u for u in b.requests() if not u.startswith(origin + '/')]
    check('no request to any other origin', not others, ' '.join(others[:5]))
    stored = b.evaluate('''(async () => [document.cookie, localStorage.length, sessionStorage.length,
        (await indexedDB.databases()).length, (await navigator.serviceWorker.getRegistrations()).length,
        (await caches.keys()).length])()''')
    check('nothing stored (cookies, local and session storage, IndexedDB, service workers, caches)',
          stored == ['', 0, 0, 0, 0, 0], repr(stored))
    refused = b.evaluate('''new Promise((done) => {
        document.addEventListener('securitypolicyviolation', (e) => done(e.violatedDirective), {once: true});
        fetch('http://127.0.0.2:9/').catch(() => {});
        setTimeout(() => done('none'), 3000); })''')
    check('the Content-Security-Policy refuses a request elsewhere', refused == 'connect-src', repr(refused))

    # Closing the main window ends the program, and the page says so.
    b.click(s.frame[2] - 14, s.frame[1] + 12)
    ended = b.waitfor("!document.getElementById('problem').hidden && "
                      "document.getElementById('problemtext').textContent", 20, 'the page to say Quotra ended')
    check('the close box ends Quotra and the page says so', 'Quotra has ended' in ended, repr(ended))


def limits(url):
    """Browsers that cannot run Quotra get a message, not a blank page."""
    cases = [
        ('no WebGL', ['--disable-webgl', '--disable-3d-apis'], 'WebGL'),
        ('no WebAssembly', [], 'cannot run WebAssembly'),
    ]
    for name, flags, words in cases:
        with Tbrowser(extra=flags) as b:
            if not flags:
                # A browser without WebAssembly, as the page sees one.
                b.call('Page.enable')
                b.call('Page.addScriptToEvaluateOnNewDocument', source='delete globalThis.WebAssembly;')
            b.open(url)
            try:
                text = b.waitfor("!document.getElementById('problem').hidden && "
                                 "document.getElementById('problemtext').textContent", 30, 'the message')
            except Tdevtoolserror as e:
                text = str(e)
            check(f'{name}: the page says so', words in text, repr(text))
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('site')
    parser.add_argument('--remake-pictures', action='store_true')
    parser.add_argument('--keep', default='/tmp')
    args = parser.parse_args()
    server = subprocess.Popen([sys.executable, os.path.join(HERE, 'serve.py'), args.site, '--port', '0'],
                              stdout=subprocess.PIPE, text=True)
    try:
        url = server.stdout.readline().split()[-1]
        with Tbrowser() as browser:
            try:
                scenarios(Tsession(browser, url, args.keep, args.remake_pictures))
            except Tdevtoolserror as e:
                check('the scenarios ran to their end', False, str(e))
        limits(url)
    finally:
        server.terminate()
        server.wait()
    print(f'web: {len(failures)} check(s) failed' if failures else 'web: every check passed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
