#!/usr/bin/python3
"""Serves Quotra's site folder on 127.0.0.1 as a static web host would.

    serve.py SITE [--port N] [--no-gzip] [--log FILE]

WebAssembly is sent as application/wasm; every file is sent gzip-compressed
to a browser that accepts it (unless --no-gzip); each answer must be checked
again before a cached copy is used. Prints "serving http://127.0.0.1:PORT/"
once it listens (port 0 picks a free one); --log writes one line per request.

The checks start it (or badhost.py, which shares its start) for the time of
a block: `with served(site) as url:`.
"""
import argparse
import contextlib
import gzip
import http.server
import os
import subprocess
import sys
import threading

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.woff2': 'font/woff2',
    '.txt': 'text/plain; charset=utf-8',
}


def load(site, compress):
    files = {}
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.join(folder, name)
            kind = TYPES.get(os.path.splitext(name)[1])
            if kind is None:
                continue
            with open(path, 'rb') as f:
                body = f.read()
            # WOFF2 is compressed already.
            packed = gzip.compress(body, 9, mtime=0) if compress and kind != 'font/woff2' else None
            files['/' + os.path.relpath(path, site).replace(os.sep, '/')] = (kind, body, packed, os.path.getmtime(path))
    files['/'] = files['/index.html']
    return files


@contextlib.contextmanager
def served(site, host=os.path.abspath(__file__)):
    """The site served on a free port by a process of its own, this script
    or another host script that takes the same arguments, for the time of
    the block: its address."""
    server = subprocess.Popen([sys.executable, host, site, '--port', '0'], stdout=subprocess.PIPE, text=True)
    try:
        yield server.stdout.readline().split()[-1]
    finally:
        server.terminate()
        server.wait()


def listen(server):
    """Says where the server listens, then serves until interrupted."""
    print(f'serving http://127.0.0.1:{server.server_port}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('site')
    parser.add_argument('--port', type=int, default=8000)
    parser.add_argument('--no-gzip', action='store_true')
    parser.add_argument('--log')
    args = parser.parse_args()
    files = load(args.site, not args.no_gzip)
    log = open(args.log, 'a', buffering=1) if args.log else None
    lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            path = self.path.split('?', 1)[0]
            if log:
                with lock:
                    log.write(f'{self.command} {self.path} {self.headers.get("Host", "")}\n')
            entry = files.get(path)
            if entry is None:
                self.send_error(404)
                return
            kind, body, packed, mtime = entry
            stamp = self.date_time_string(int(mtime))
            if self.headers.get('If-Modified-Since') == stamp:
                self.send_response(304)
                self.end_headers()
                return
            compressed = packed is not None and 'gzip' in self.headers.get('Accept-Encoding', '')
            data = packed if compressed else body
            self.send_response(200)
            self.send_header('Content-Type', kind)
            self.send_header('Content-Length', str(len(data)))
            self.send_header('Last-Modified', stamp)
            self.send_header('Cache-Control', 'no-cache')
            self.send_header('X-Content-Type-Options', 'nosniff')
            if compressed:
                self.send_header('Content-Encoding', 'gzip')
            self.end_headers()
            self.wfile.write(data)

        def log_message(self, *args):
            pass

    listen(http.server.ThreadingHTTPServer(('127.0.0.1', args.port), Handler))
    return 0


if __name__ == '__main__':
    sys.exit(main())
