#!/usr/bin/python3
"""Writes the web benchmark's floor: Quotra's own page with the same
elements and style, static, with no WebAssembly and no script but the one in
its head that asks for the fonts, the windows shown at once (as Quotra shows
them once it has started).

    webfloor.py SITE FLOOR
"""
import os
import re
import shutil
import sys


def main():
    site, floor = sys.argv[1], sys.argv[2]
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
    with open(path, 'w') as f:
        f.write(page)
    return 0


if __name__ == '__main__':
    sys.exit(main())
