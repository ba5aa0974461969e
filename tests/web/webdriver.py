"""Firefox and WebKit driven as the web pass drives Chromium (devtools.py),
through the standard protocols the two engines Debian ships speak:

- Twebkit: WebKitGTK (Safari's engine) through WebKitWebDriver, the W3C
  WebDriver protocol over HTTP, with its MiniBrowser on an X server (a
  private Xvfb that the web pass starts: DISPLAY);
- Tfirefox: Firefox ESR headless through its own WebDriver BiDi, a
  WebSocket, with a new, empty profile.

Both offer the part of Tbrowser's interface the scenarios share: open,
evaluate, waitfor, pause, key, type, click, screenshot. Keys and clicks are
WebDriver's input actions: real key and pointer events, as a user's.
"""
import base64
import contextlib
import json
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import urllib.request

import websocket

from devtools import ALT, CTRL, SHIFT, KEYS, Tbrowser, Tdevtoolserror

# WebDriver's codes of the keys that type no character.
SPECIAL = {'Enter': '\ue007', 'Tab': '\ue004', 'Escape': '\ue00c', 'Backspace': '\ue003'}
MODIFIERS = ((ALT, '\ue00a'), (CTRL, '\ue009'), (SHIFT, '\ue008'))


def freeport():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def keyactions(name, modifiers):
    """One key press, with its modifiers held, as WebDriver's key actions."""
    key = KEYS[name][0]
    value = SPECIAL.get(key, key)
    held = [code for flag, code in MODIFIERS if modifiers & flag]
    steps = [{'type': 'keyDown', 'value': m} for m in held]
    steps += [{'type': 'keyDown', 'value': value}, {'type': 'keyUp', 'value': value}]
    steps += [{'type': 'keyUp', 'value': m} for m in reversed(held)]
    return [{'type': 'key', 'id': 'keyboard', 'actions': steps}]


def clickactions(x, y, button, count):
    steps = [{'type': 'pointerMove', 'x': int(round(x)), 'y': int(round(y)), 'origin': 'viewport', 'duration': 0}]
    code = {'left': 0, 'middle': 1, 'right': 2}[button]
    for _ in range(count):
        steps += [{'type': 'pointerDown', 'button': code}, {'type': 'pointerUp', 'button': code}]
    return [{'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'}, 'actions': steps}]


def stopprocess(process):
    """Ends a browser or driver this module started, waiting for it."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Tbrowserlost(Tdevtoolserror):
    """The page's process ended under a command: it crashed, or the browser
    took it for hung and ended it (as WebKit does on a heavily loaded
    machine). Nothing of the page is left to ask, and the session is gone."""


class Tdriven:
    """What both drivers share: waiting (as Chromium's driver waits), pausing
    and typing over evaluate and perform."""

    waitfor = Tbrowser.waitfor

    def pause(self, seconds):
        time.sleep(seconds)

    def key(self, name, modifiers=0):
        self.perform(keyactions(name, modifiers))

    def type(self, text):
        for character in text:
            self.key(character)

    def click(self, x, y, button='left', count=1):
        self.perform(clickactions(x, y, button, count))

    def pagestate(self):
        """What the page showed, for the report of a driver's error: where it
        is, the focus, the status line and an error box's text."""
        try:
            return self.evaluate("JSON.stringify({address: location.href, ready: document.readyState, "
                                 "focus: document.activeElement ? document.activeElement.id : null, "
                                 "status: (document.getElementById('status') || {}).textContent, "
                                 "errorbox: (document.getElementById('errortext') || {}).textContent})")
        except (Tdevtoolserror, OSError) as e:
            return f'(the page could not be read: {e})'

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Twebkit(Tdriven):
    name = 'WebKit'

    # MiniBrowser is always a window on the X server (headless is for the
    # other engines' sake). With waitload false, the driver's commands do not
    # wait for a page that is still loading (a page that never ends loading
    # would hold each of them up).
    def __init__(self, width=1024, height=768, headless=True, waitload=True):
        browser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'
        if not shutil.which('WebKitWebDriver') or not os.path.exists(browser):
            raise Tdevtoolserror('no WebKitWebDriver and MiniBrowser (Debian packages webkit2gtk-driver, '
                                 'libwebkit2gtk-4.1-0)')
        if not os.environ.get('DISPLAY'):
            raise Tdevtoolserror('WebKit needs an X server (DISPLAY)')
        self.port = freeport()
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen(['WebKitWebDriver', f'--port={self.port}'], stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=self.log)
        self.session = None
        deadline = time.monotonic() + 30
        while True:
            try:
                self._call('GET', '/status')
                break
            except OSError:
                if time.monotonic() > deadline:
                    self.close()
                    raise Tdevtoolserror('WebKitWebDriver did not answer in 30 s')
                time.sleep(0.1)
        answer = self._call('POST', '/session', {'capabilities': {'alwaysMatch': {
            'webkitgtk:browserOptions': {'binary': browser, 'args': ['--automation']},
            'pageLoadStrategy': 'normal' if waitload else 'none'}}})
        self.session = answer['sessionId']
        self._call('POST', f'/session/{self.session}/window/rect', {'width': width, 'height': height, 'x': 0, 'y': 0})

    def _call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(f'http://127.0.0.1:{self.port}{path}', data=data, method=method,
                                         headers={'Content-Type': 'application/json'})
        try:
            with urllib.request.urlopen(request, timeout=60) as answer:
                return json.load(answer).get('value')
        except urllib.error.HTTPError as e:
            raise self._failure(f'{method} {path}', e.read().decode(errors='replace')) from e
        except TimeoutError as e:
            raise Tdevtoolserror(f'{method} {path}: WebKitWebDriver did not answer in 60 s') from e

    def _failure(self, command, answer):
        """The error for the driver's answer. When the page's process ends
        under a command, WebKitWebDriver answers that command with an
        "unknown error" and no message (and the commands after it with
        "session deleted because of page crash or hang"): asked after such
        an answer, the session tells which it was."""
        said = f'{command}: {answer[:300]}'
        try:
            error = json.loads(answer)['value']
        except (ValueError, KeyError, TypeError):
            return Tdevtoolserror(said)
        if error.get('error') == 'invalid session id' and 'crash or hang' in error.get('message', ''):
            return Tbrowserlost(said)
        if error.get('error') == 'unknown error' and not error.get('message') and self.session and \
                not command.endswith('/url'):
            try:
                self._call('GET', f'/session/{self.session}/url')
            except Tbrowserlost as lost:
                return Tbrowserlost(f'{said}; then {lost}')
            except Tdevtoolserror:
                pass
        return Tdevtoolserror(said)

    def lastsaid(self):
        """The last of what WebKitWebDriver (and MiniBrowser through it) wrote."""
        self.log.seek(0, os.SEEK_END)
        self.log.seek(max(0, self.log.tell() - 600))
        return self.log.read().decode(errors='replace').strip() or 'nothing'

    def close(self):
        # A browser whose page's process ended outlives its session; ended
        # here with the driver.
        browsers = Tbrowser._descendants(self.process.pid)
        try:
            if self.session:
                self._call('DELETE', f'/session/{self.session}')
        except (OSError, Tdevtoolserror):
            pass
        finally:
            stopprocess(self.process)
            for pid in browsers:
                with contextlib.suppress(OSError):
                    with open(f'/proc/{pid}/cmdline', 'rb') as f:
                        if b'webkit' in f.read().lower():
                            os.kill(pid, signal.SIGTERM)
            self.log.close()

    def open(self, url):
        self._call('POST', f'/session/{self.session}/url', {'url': url})

    def go(self, url):
        """Opens the page without waiting for it to load: a script of the
        page's last one goes there (the driver's own navigation waits)."""
        self._call('POST', f'/session/{self.session}/execute/sync',
                   {'script': 'setTimeout(() => location.assign(arguments[0]), 0);', 'args': [url]})

    def evaluate(self, expression):
        value = self._call('POST', f'/session/{self.session}/execute/async', {
            'script': 'const done = arguments[0]; Promise.resolve().then(() => (' + expression + '))'
                      '.then(done, (e) => done({quotraerror: String(e)}));', 'args': []})
        if isinstance(value, dict) and 'quotraerror' in value:
            raise Tdevtoolserror(f'{expression}: {value["quotraerror"]}')
        return value

    def accessible(self, element, role, name):
        """Whether the element of that id is, to assistive technology, of
        that role and name (WebDriver's computed role and label)."""
        found = self._call('POST', f'/session/{self.session}/element', {'using': 'css selector', 'value': f'#{element}'})
        path = f'/session/{self.session}/element/{next(iter(found.values()))}'
        return self._call('GET', f'{path}/computedrole') == role and self._call('GET', f'{path}/computedlabel') == name

    def setscreen(self, width, height, ratio=1, mobile=False):
        """A window of that size; WebKit's driver has no other pixel ratio,
        and no phone."""
        if ratio != 1 or mobile:
            raise Tdevtoolserror('WebKit\'s driver cannot emulate another pixel ratio or a phone')
        self._call('POST', f'/session/{self.session}/window/rect', {'width': width, 'height': height})

    # A driver's error is reported with what the page showed and the driver's
    # last words, never tried again: whether the input reached the page
    # before the error, nothing here can tell.
    def perform(self, actions):
        try:
            self._call('POST', f'/session/{self.session}/actions', {'actions': actions})
            self._call('DELETE', f'/session/{self.session}/actions')
        except Tbrowserlost as e:
            raise Tbrowserlost(f'{e}; WebKitWebDriver said: {self.lastsaid()}') from e
        except Tdevtoolserror as e:
            raise Tdevtoolserror(f'{e}; the page showed {self.pagestate()}; WebKitWebDriver said: '
                                 f'{self.lastsaid()}') from e

    def screenshot(self, clip=None):
        png = base64.b64decode(self._call('GET', f'/session/{self.session}/screenshot'))
        return png if clip is None else crop(png, clip)


class Tfirefox(Tdriven):
    name = 'Firefox'

    def __init__(self, width=1024, height=768, prefs=(), headless=True):
        firefox = shutil.which('firefox-esr') or shutil.which('firefox')
        if not firefox:
            raise Tdevtoolserror('no firefox-esr on PATH (Debian package firefox-esr)')
        self.profile = tempfile.mkdtemp(prefix='quotra-firefox-')
        # A profile that asks nothing of anyone: no updates, no telemetry,
        # no first-run pages.
        with open(os.path.join(self.profile, 'user.js'), 'w') as f:
            for pref, value in (('app.update.enabled', 'false'), ('datareporting.policy.dataSubmissionEnabled', 'false'),
                                ('toolkit.telemetry.enabled', 'false'), ('browser.shell.checkDefaultBrowser', 'false'),
                                ('browser.startup.homepage_override.mstone', '"ignore"'),
                                ('network.captive-portal-service.enabled', 'false'),
                                ('browser.safebrowsing.malware.enabled', 'false'),
                                ('browser.safebrowsing.phishing.enabled', 'false'),
                                ('extensions.update.enabled', 'false'), ('network.connectivity-service.enabled', 'false'),
                                *prefs):
                f.write(f'user_pref("{pref}", {value});\n')
        self.port = freeport()
        self.log = open(os.path.join(self.profile, 'firefox.log'), 'w')
        # A window, not headless, goes on the X server of DISPLAY.
        dropped = ('DISPLAY', 'WAYLAND_DISPLAY') if headless else ('WAYLAND_DISPLAY',)
        env = {k: v for k, v in os.environ.items() if k not in dropped}
        self.process = subprocess.Popen([firefox, *(['--headless'] if headless else []), '--no-remote',
                                         '--profile', self.profile,
                                         f'--remote-debugging-port={self.port}', f'--width={width}',
                                         f'--height={height}', 'about:blank'],
                                        stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log, env=env)
        self.next_id = 0
        self.socket = None
        self.logs = []  # the console's entries, once watchlog() has asked for them
        deadline = time.monotonic() + 60
        while self.socket is None:
            try:
                self.socket = websocket.create_connection(f'ws://127.0.0.1:{self.port}/session', timeout=60,
                                                          suppress_origin=True)
            except OSError:
                if self.process.poll() is not None or time.monotonic() > deadline:
                    self.close()
                    raise Tdevtoolserror('Firefox did not open its WebDriver BiDi port')
                time.sleep(0.2)
        self._call('session.new', capabilities={})
        self.context = self._call('browsingContext.getTree')['contexts'][0]['context']
        self._call('browsingContext.setViewport', context=self.context, viewport={'width': width, 'height': height})

    def _call(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.socket.send(json.dumps({'id': ident, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get('method') == 'log.entryAdded':
                self.logs.append(message['params'])
            if message.get('id') == ident:
                if message.get('type') == 'error' or 'error' in message:
                    raise Tdevtoolserror(f'{method}: {message.get("error")}: {message.get("message", "")[:300]}')
                return message.get('result', {})

    def close(self):
        try:
            if self.socket:
                try:
                    self._call('browser.close')
                except (OSError, Tdevtoolserror, websocket.WebSocketException):
                    pass
                self.socket.close()
        finally:
            stopprocess(self.process)
            self.log.close()
            shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, url):
        self._call('browsingContext.navigate', context=self.context, url=url, wait='complete')

    def watchlog(self):
        """Keeps what the pages write to the console from now on."""
        self._call('session.subscribe', events=['log.entryAdded'])

    def consoleproblems(self):
        return [f'{e.get("type")}: {e.get("text")}' for e in self.logs if e.get('level') == 'error']

    def go(self, url):
        """Opens the page without waiting for it to load."""
        self._call('browsingContext.navigate', context=self.context, url=url, wait='none')

    def preload(self, source):
        """Runs the script in each page that opens from now on, before the
        page's own."""
        self._call('script.addPreloadScript', functionDeclaration=f'() => {{ {source} }}')

    def evaluate(self, expression):
        answer = self._call('script.evaluate', expression=f'(async () => ({expression}))()',
                            target={'context': self.context}, awaitPromise=True, resultOwnership='none')
        if answer.get('type') == 'exception':
            raise Tdevtoolserror(f'{expression}: {answer["exceptionDetails"].get("text", "")}')
        return bidivalue(answer['result'])

    def accessible(self, element, role, name):
        """Whether the element of that id is, to assistive technology, of
        that role and name (Firefox finds nodes by both)."""
        nodes = self._call('browsingContext.locateNodes', context=self.context,
                           locator={'type': 'accessibility', 'value': {'role': role, 'name': name}})['nodes']
        for node in nodes:
            answer = self._call('script.callFunction', functionDeclaration='(e) => e.id', awaitPromise=False,
                                target={'context': self.context}, arguments=[{'sharedId': node['sharedId']}])
            if bidivalue(answer['result']) == element:
                return True
        return False

    def setscreen(self, width, height, ratio=1, mobile=False):
        """A page of that size in CSS pixels at that device pixel ratio
        (Firefox has no phone emulation beyond: taps are its touch input)."""
        self._call('browsingContext.setViewport', context=self.context,
                   viewport={'width': width, 'height': height}, devicePixelRatio=ratio)

    def tap(self, x, y):
        self.perform([{'type': 'pointer', 'id': 'finger', 'parameters': {'pointerType': 'touch'}, 'actions': [
            {'type': 'pointerMove', 'x': round(x), 'y': round(y)}, {'type': 'pointerDown', 'button': 0},
            {'type': 'pointerUp', 'button': 0}]}])

    def perform(self, actions):
        try:
            self._call('input.performActions', context=self.context, actions=actions)
            self._call('input.releaseActions', context=self.context)
        except Tdevtoolserror as e:
            raise Tdevtoolserror(f'{e}; the page showed {self.pagestate()}') from e

    def screenshot(self, clip=None):
        png = base64.b64decode(self._call('browsingContext.captureScreenshot', context=self.context)['data'])
        return png if clip is None else crop(png, clip)


def bidivalue(remote):
    """A BiDi remote value as Python's."""
    kind = remote.get('type')
    if kind in ('undefined', 'null'):
        return None
    if kind == 'array':
        return [bidivalue(v) for v in remote.get('value', [])]
    if kind == 'object':
        return {k if isinstance(k, str) else bidivalue(k): bidivalue(v) for k, v in remote.get('value', [])}
    if kind == 'number' and isinstance(remote.get('value'), str):
        return float(remote['value']) if remote['value'] not in ('NaN', 'Infinity', '-Infinity', '-0') else 0
    return remote.get('value')


def crop(png, clip):
    import io
    from PIL import Image
    x, y, w, h = clip
    picture = Image.open(io.BytesIO(png))
    out = io.BytesIO()
    picture.crop((round(x), round(y), round(x + w), round(y + h))).save(out, 'PNG')
    return out.getvalue()
