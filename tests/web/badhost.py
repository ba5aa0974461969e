#!/usr/bin/python3
"""Serves Quotra's site on 127.0.0.1 as a host that fails would: the first
part of each path names the fault, the rest is the site's own path, so that
the page and everything it loads share it (/cut/, /cut/quotra-page.css, ...).

    badhost.py SITE [--port N]

Faults:
  whole     none: the site as a static host sends it
  cut       the page ends halfway, as if it were all (no length, closed)
  reset     the page's connection is reset two thirds of the way in
  stall     the page stops two thirds of the way in, and the rest comes
            only 15 seconds later
  slow      the page comes at 40 kB/s, and its last 2 kB after a pause of
            two seconds
  csp       the page comes with a policy of the host's own:
            Content-Security-Policy: default-src 'self'
  sheet404  the style sheet is not found
  sheetcut  the style sheet's connection is reset halfway
  sheettype the style sheet comes as text/plain
  scripttype the loading script comes as text/plain
Every answer says X-Content-Type-Options: nosniff and is not compressed.
Prints "serving http://127.0.0.1:PORT/" once it listens.
"""
import argparse
import http.server
import os
import socket
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serve import listen, load  # noqa: E402

FAULTS = ('whole', 'cut', 'reset', 'stall', 'slow', 'csp', 'sheet404', 'sheetcut', 'sheettype', 'scripttype')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('site')
    parser.add_argument('--port', type=int, default=0)
    args = parser.parse_args()
    files = load(args.site, False)

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = 'HTTP/1.1'

        def do_GET(self):
            parts = self.path.split('?', 1)[0].split('/', 2)
            fault = parts[1] if len(parts) > 1 else ''
            entry = files.get('/' + (parts[2] if len(parts) > 2 else ''))
            if fault not in FAULTS or entry is None or (fault == 'sheet404' and self.path.endswith('.css')):
                self.send_error(404)
                return
            kind, body, _, _ = entry
            page = kind.startswith('text/html')
            if (fault == 'sheettype' and self.path.endswith('.css')) or \
               (fault == 'scripttype' and self.path.endswith('.js')):
                kind = 'text/plain; charset=utf-8'
            self.send_response(200)
            self.send_header('Content-Type', kind)
            self.send_header('Cache-Control', 'no-store')
            self.send_header('X-Content-Type-Options', 'nosniff')
            if fault == 'csp' and page:
                self.send_header('Content-Security-Policy', "default-src 'self'")
            if fault == 'cut' and page:
                self.send_header('Connection', 'close')
                self.end_headers()
                self.wfile.write(body[:len(body) // 2])
                self.close_connection = True
                return
            self.send_header('Content-Length', str(len(body)))
            self.end_headers()
            if (fault == 'reset' and page) or (fault == 'sheetcut' and self.path.endswith('.css')):
                self.wfile.write(body[:len(body) * 2 // 3])
                self.wfile.flush()
                time.sleep(0.2)
                # A reset, not an end: the connection closed with data unsent
                # and no lingering.
                self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack('ii', 1, 0))
                self.close_connection = True
                return
            if fault == 'stall' and page:
                self.wfile.write(body[:len(body) * 2 // 3])
                self.wfile.flush()
                time.sleep(15)
                self.wfile.write(body[len(body) * 2 // 3:])
                return
            if fault == 'slow' and page:
                rest = len(body) - 2048
                for at in range(0, rest, 4096):
                    self.wfile.write(body[at:min(at + 4096, rest)])
                    self.wfile.flush()
                    time.sleep(0.1)
                time.sleep(2)
                self.wfile.write(body[rest:])
                return
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    class Tserver(http.server.ThreadingHTTPServer):
        daemon_threads = True

        # A browser that leaves a page still coming closes its connection:
        # no fault of this host's.
        def handle_error(self, request, address):
            if not isinstance(sys.exc_info()[1], ConnectionError):
                super().handle_error(request, address)

    listen(Tserver(('127.0.0.1', args.port), Handler))
    return 0


if __name__ == '__main__':
    sys.exit(main())
