"""A headless Chromium driven through its DevTools protocol, as the web pass
uses it: real key and mouse events, screenshots, the accessibility tree, and
a record of the console, the requests and what the page stored.

Chromium is `chromium` on PATH, or $QUOTRA_CHROMIUM. It starts with a new,
empty profile that is removed again (or with the profile folder it is given,
which it keeps: a returning visitor's cache), and with none of its background
services (which would ask Google's hosts, unreachable here and not the page's
doing). As root it needs --no-sandbox; other users keep the sandbox.
"""
import base64
import contextlib
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket


class Tdevtoolserror(Exception):
    pass


# The keys the tests press: DOM key, DOM code, Windows key code, text typed.
KEYS = {
    'Enter': ('Enter', 'Enter', 13, '\r'),
    'Tab': ('Tab', 'Tab', 9, None),
    'Escape': ('Escape', 'Escape', 27, None),
    'Backspace': ('Backspace', 'Backspace', 8, None),
    '-': ('-', 'Minus', 189, '-'),
    '.': ('.', 'Period', 190, '.'),
    ' ': (' ', 'Space', 32, ' '),
}
for _d in '0123456789':
    KEYS[_d] = (_d, 'Digit' + _d, 48 + int(_d), _d)
for _l in 'abcdefghijklmnopqrstuvwxyz':
    KEYS[_l] = (_l, 'Key' + _l.upper(), ord(_l.upper()), _l)

ALT, CTRL, SHIFT = 1, 2, 8


class Tbrowser:
    def __init__(self, width=1024, height=768, extra=(), profile=None, headless=True):
        chromium = os.environ.get('QUOTRA_CHROMIUM') or shutil.which('chromium')
        if not chromium:
            raise Tdevtoolserror('no chromium on PATH (Debian package chromium), and QUOTRA_CHROMIUM is not set')
        self.keepprofile = profile is not None
        self.profile = profile or tempfile.mkdtemp(prefix='quotra-chromium-')
        if self.keepprofile:
            # The port file of the last run would be read before this run writes its own.
            with contextlib.suppress(FileNotFoundError):
                os.remove(os.path.join(self.profile, 'DevToolsActivePort'))
        args = [chromium, *(['--headless=new'] if headless else []), '--no-first-run', '--no-default-browser-check',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--disable-quic', '--disable-default-apps', '--disable-extensions', '--disable-gpu',
                # WebGL without a GPU: SwiftShader, Chromium's software renderer.
                '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--force-device-scale-factor=1', f'--window-size={width},{height}',
                '--remote-debugging-port=0', f'--user-data-dir={self.profile}', *extra, 'about:blank']
        if hasattr(os, 'geteuid') and os.geteuid() == 0:
            args.insert(1, '--no-sandbox')
        self.log = open(os.path.join(self.profile, 'chromium.log'), 'w')
        # Headless, it needs no display; given one that is gone (an X server
        # an earlier test stopped), its GPU process never answers and WebGL
        # never comes. A browser window goes on the X server of DISPLAY.
        dropped = ('DISPLAY', 'WAYLAND_DISPLAY') if headless else ('WAYLAND_DISPLAY',)
        env = {k: v for k, v in os.environ.items() if k not in dropped}
        self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log, env=env)
        self.events = []
        self.next_id = 0
        try:
            self.socket = websocket.create_connection(self._pageaddress(), timeout=60, suppress_origin=True)
        except Exception:
            self.close()
            raise

    def _pageaddress(self):
        portfile = os.path.join(self.profile, 'DevToolsActivePort')
        deadline = time.monotonic() + 60
        while not os.path.exists(portfile) or os.path.getsize(portfile) == 0:
            if self.process.poll() is not None:
                raise Tdevtoolserror(f'chromium ended at its start (exit code {self.process.returncode})')
            if time.monotonic() > deadline:
                raise Tdevtoolserror('chromium did not open its DevTools port in 60 s')
            time.sleep(0.1)
        time.sleep(0.2)
        port = open(portfile).read().split()[0]
        with urllib.request.urlopen(f'http://127.0.0.1:{port}/json/list', timeout=30) as answer:
            targets = json.load(answer)
        pages = [t for t in targets if t.get('type') == 'page']
        if not pages:
            raise Tdevtoolserror('chromium has no page')
        return pages[0]['webSocketDebuggerUrl']

    def close(self):
        try:
            if getattr(self, 'socket', None):
                self.socket.close()
        finally:
            if self.process.poll() is None:
                self.process.terminate()
                try:
                    self.process.wait(10)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()
            self.log.close()
            if not self.keepprofile:
                shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # The protocol: one call at a time, events kept in order as they come.
    def call(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.socket.send(json.dumps({'id': ident, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get('id') == ident:
                if 'error' in message:
                    raise Tdevtoolserror(f'{method}: {message["error"]}')
                return message.get('result', {})
            if 'method' in message:
                self.events.append(message)
                if message['method'] == 'Page.screencastFrame':
                    # Unanswered, the browser sends no further frame.
                    self.next_id += 1
                    self.socket.send(json.dumps({'id': self.next_id, 'method': 'Page.screencastFrameAck',
                                                 'params': {'sessionId': message['params']['sessionId']}}))

    def evaluate(self, expression):
        result = self.call('Runtime.evaluate', expression=expression, returnByValue=True, awaitPromise=True)
        if 'exceptionDetails' in result:
            raise Tdevtoolserror(f'{expression}: {result["exceptionDetails"]}')
        return result['result'].get('value')

    def waitfor(self, expression, timeout=60, what=None):
        """Waits until the page's expression is true; returns its value. An
        expression that fails counts as not yet true: until the page has
        loaded, the elements it names are not there."""
        deadline = time.monotonic() + timeout
        failure = ''
        while True:
            try:
                value = self.evaluate(expression)
                if value:
                    return value
            except Tdevtoolserror as e:
                failure = f' (last: {e})'
            if time.monotonic() > deadline:
                raise Tdevtoolserror(f'waited {timeout} s for {what or expression}{failure}')
            time.sleep(0.05)

    def pause(self, seconds):
        """Lets the page run (the events that arrive meanwhile are kept)."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.evaluate('0')
            time.sleep(0.02)

    def open(self, url):
        for domain in ('Page', 'Runtime', 'Network', 'Log', 'Accessibility'):
            self.call(f'{domain}.enable')
        self.call('Page.navigate', url=url)

    go = open  # the browser's navigation does not wait for the page

    def preload(self, source):
        """Runs the script in each page that opens from now on, before the
        page's own."""
        self.call('Page.addScriptToEvaluateOnNewDocument', source=source)

    # Input as a user gives it.
    def key(self, name, modifiers=0):
        key, code, vk, text = KEYS[name]
        if modifiers & SHIFT and len(key) == 1:
            key = key.upper()
            text = text.upper() if text else text
        typed = text if text and not modifiers & (ALT | CTRL) else None
        down = dict(type='keyDown' if typed else 'rawKeyDown', key=key, code=code, windowsVirtualKeyCode=vk,
                    nativeVirtualKeyCode=vk, modifiers=modifiers)
        if typed:
            down.update(text=typed, unmodifiedText=typed)
        self.call('Input.dispatchKeyEvent', **down)
        self.call('Input.dispatchKeyEvent', type='keyUp', key=key, code=code, windowsVirtualKeyCode=vk,
                  nativeVirtualKeyCode=vk, modifiers=modifiers)

    def type(self, text):
        for character in text:
            self.key(character)

    def click(self, x, y, button='left', count=1):
        self.call('Input.dispatchMouseEvent', type='mouseMoved', x=x, y=y)
        for n in range(1, count + 1):
            self.call('Input.dispatchMouseEvent', type='mousePressed', x=x, y=y, button=button, clickCount=n)
            self.call('Input.dispatchMouseEvent', type='mouseReleased', x=x, y=y, button=button, clickCount=n)

    def setscreen(self, width, height, ratio=1, mobile=False):
        """A page of that size in CSS pixels at that device pixel ratio; a
        phone's or a tablet's, with touch, where mobile."""
        self.call('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=ratio,
                  mobile=mobile)
        if mobile:
            self.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)

    def tap(self, x, y):
        self.call('Input.dispatchTouchEvent', type='touchStart', touchPoints=[{'x': x, 'y': y}])
        self.call('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])

    def screenshot(self, clip=None):
        """A PNG of the page, or of clip (x, y, width, height) in CSS pixels."""
        params = {'format': 'png'}
        if clip:
            x, y, w, h = clip
            params['clip'] = {'x': x, 'y': y, 'width': w, 'height': h, 'scale': 1}
        return base64.b64decode(self.call('Page.captureScreenshot', **params)['data'])

    # What assistive technology reads.
    def accessible(self, element, role, name):
        """Whether the element of that id is, to assistive technology, of
        that role and name."""
        root = self.call('DOM.getDocument', depth=0)['root']['nodeId']
        node = self.call('DOM.querySelector', nodeId=root, selector=f'#{element}')['nodeId']
        if not node:
            return False
        for n in self.call('Accessibility.getPartialAXTree', nodeId=node, fetchRelatives=False)['nodes']:
            if not n.get('ignored') and n.get('role', {}).get('value') == role and \
                    n.get('name', {}).get('value') == name:
                return True
        return False

    def accessibilitytree(self):
        return self.call('Accessibility.getFullAXTree')['nodes']

    def region(self, role):
        """The text a screen reader reads in the page's region of that role."""
        nodes = self.accessibilitytree()
        byid = {n['nodeId']: n for n in nodes}
        for node in nodes:
            if node.get('role', {}).get('value') == role:
                texts = []
                stack = list(node.get('childIds', []))
                while stack:
                    child = byid.get(stack.pop(0))
                    if not child:
                        continue
                    if child.get('role', {}).get('value') in ('StaticText', 'text'):
                        texts.append(child.get('name', {}).get('value', ''))
                    else:
                        stack[:0] = child.get('childIds', [])
                return node.get('name', {}).get('value', ''), ''.join(texts)
        return None

    def pagepid(self):
        """The process that renders this page. Chromium runs more renderers
        than the page's: its own user interface's, and a spare one kept for
        the next site. A trace's first record is the browser's list of the
        page's frames, each with the process that renders it."""
        self.call('Tracing.start', transferMode='ReportEvents',
                  traceConfig={'includedCategories': ['disabled-by-default-devtools.timeline']})
        self.call('Tracing.end')
        deadline = time.monotonic() + 30
        while not any(e['method'] == 'Tracing.tracingComplete' for e in self.events):
            if time.monotonic() > deadline:
                raise Tdevtoolserror('the trace did not end in 30 s')
            self.pause(0.05)
        pids = {frame['processId'] for e in self.events if e['method'] == 'Tracing.dataCollected'
                for v in e['params']['value'] if v.get('name') == 'TracingStartedInBrowser'
                for frame in v['args']['data']['frames'] if frame.get('isInPrimaryMainFrame')}
        self.events = [e for e in self.events if not e['method'].startswith('Tracing.')]
        if len(pids) != 1 or not pids <= set(self._descendants(self.process.pid)):
            raise Tdevtoolserror(f'the trace names no one renderer of this browser for the page: {sorted(pids)}')
        return pids.pop()

    def pagememory(self, private=False):
        """The proportional set size, in KiB, of the process that renders
        the page: its JavaScript heap, its WebAssembly memory and the rest;
        with private, its unique set size instead, the memory no other
        process shares."""
        with open(f'/proc/{self.pagepid()}/smaps_rollup') as f:
            sizes = {line.split(':')[0]: int(line.split()[1]) for line in f if line.endswith('kB\n')}
        return sizes.get('Private_Clean', 0) + sizes.get('Private_Dirty', 0) if private else sizes.get('Pss', 0)

    @staticmethod
    def _descendants(pid):
        children = {}
        for entry in os.listdir('/proc'):
            if not entry.isdigit():
                continue
            try:
                with open(f'/proc/{entry}/stat') as f:
                    parent = int(f.read().rsplit(')', 1)[1].split()[1])
            except (OSError, ValueError, IndexError):
                continue
            children.setdefault(parent, []).append(int(entry))
        found, stack = [], [pid]
        while stack:
            for child in children.get(stack.pop(), []):
                found.append(child)
                stack.append(child)
        return found

    def downloaded(self):
        """Bytes that came over the network (compressed as sent) so far."""
        return sum(e['params'].get('encodedDataLength', 0) for e in self.events
                   if e['method'] == 'Network.loadingFinished')

    # What the page did besides.
    def consoleproblems(self):
        problems = []
        for e in self.events:
            if e['method'] == 'Runtime.exceptionThrown':
                problems.append('exception: ' + json.dumps(e['params']['exceptionDetails'])[:500])
            elif e['method'] == 'Runtime.consoleAPICalled' and e['params']['type'] in ('error', 'assert'):
                problems.append('console.error: ' + ' '.join(str(a.get('value', a.get('description', '')))
                                                             for a in e['params']['args']))
            elif e['method'] == 'Log.entryAdded' and e['params']['entry']['level'] == 'error':
                problems.append('log: ' + e['params']['entry'].get('text', ''))
        return problems

    def consolelines(self):
        return [' '.join(str(a.get('value', a.get('description', ''))) for a in e['params']['args'])
                for e in self.events if e['method'] == 'Runtime.consoleAPICalled']

    def requests(self):
        return [e['params']['request']['url'] for e in self.events if e['method'] == 'Network.requestWillBeSent']
