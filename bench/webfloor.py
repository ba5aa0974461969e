#!/usr/bin/python3
"""Writes the web benchmark's floor: Quotra's own page with the same
elements and style, static, with no WebAssembly and no script but the one in
its head that asks for the fonts, the windows shown at once (as Quotra shows
them once it has started).

    webfloor.py SITE FLOOR [--solving]

With --solving the floor also answers "solve" at once, as cheaply as a page
can: a script of a few lines at its end writes one solution of the equation
into x and y (no checks, no smallest solution, no status line). A start on a
slow line (bench/webslow.py) is measured to a first solve against it.
"""
import base64
import hashlib
import os
import re
import shutil
import sys

# A solution by the extended Euclidean algorithm, in JavaScript's numbers.
SOLVING = """
'use strict';
document.getElementById('gobtn').addEventListener('click', () => {
  const [a, b, c] = ['aedit', 'Bedit', 'Cedit'].map((id) => parseInt(document.getElementById(id).value, 10));
  let [r0, r1, s0, s1, t0, t1] = [a, b, 1, 0, 0, 1];
  while (r1 !== 0) {
    const q = Math.trunc(r0 / r1);
    [r0, r1, s0, s1, t0, t1] = [r1, r0 - q * r1, s1, s0 - q * s1, t1, t0 - q * t1];
  }
  const f = c / r0;
  document.getElementById('xedit').value = String(s0 * f);
  document.getElementById('yedit').value = String(t0 * f);
});
"""


def main():
    site, floor = sys.argv[1], sys.argv[2]
    solving = '--solving' in sys.argv[3:]
    shutil.rmtree(floor, ignore_errors=True)
    shutil.copytree(site, floor, ignore=shutil.ignore_patterns('quotra-loading.js'))
    path = os.path.join(floor, 'index.html')
    with open(path) as f:
        page = f.read()
    page, scripts = re.subn(r'\s*<script [^>]*></script>', '', page)
    # The program's block and the two scripts after it: its runtime and the
    # page's start.
    page, programs = re.subn(r'\s*<script type="application/octet-stream" id="quotraprogram">[^<]*</script>'
                             r'\s*<script>.*?</script>\s*<script>.*?</script>', '', page, flags=re.S)
    page = page.replace('<div id="deskroom" hidden>', '<div id="deskroom">')
    page = page.replace('<div id="desk" class="starting">', '<div id="desk">')
    page = page.replace('<div id="loading" class="panel">', '<div id="loading" class="panel" hidden>')
    if scripts != 1 or programs != 1 or page.count('<script>') != 1 or 'class="starting"' in page or \
       'id="deskroom" hidden' in page or '<div id="loading" class="panel" hidden>' not in page:
        sys.exit('webfloor: the page is not as this script expects')
    if solving:
        digest = base64.b64encode(hashlib.sha256(SOLVING.encode()).digest()).decode()
        page = page.replace("script-src 'self'", f"script-src 'self' 'sha256-{digest}'", 1)
        page = page.replace('</body>', f'<script>{SOLVING}</script>\n</body>', 1)
    with open(path, 'w') as f:
        f.write(page)
    return 0


if __name__ == '__main__':
    sys.exit(main())
