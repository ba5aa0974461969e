#!/usr/bin/python3
"""Writes the web benchmark's floor: Quotra's own page with the same
elements and style, static, with no script and no WebAssembly, the windows
shown at once (as Quotra shows them once it has started).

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
    page, programs = re.subn(r'\s*<script type="application/octet-stream" id="quotraprogram">[^<]*</script>', '', page)
    page, inline = re.subn(r'\s*<script>.*?</script>', '', page, flags=re.S)
    # Quotra's page asks for the fonts by a script in its head (not from
    # the disk); a static page asks for them in its markup.
    fonts = ''.join(f'\n  <link rel="preload" href="fonts/{name}.woff2" as="font" type="font/woff2" crossorigin>'
                    for name in ('LiberationSans-Regular', 'LiberationSans-Bold', 'LiberationSans-BoldItalic'))
    page = page.replace('<link rel="stylesheet" href="quotra-page.css">',
                        '<link rel="stylesheet" href="quotra-page.css">' + fonts)
    page = page.replace('<div id="deskroom" hidden>', '<div id="deskroom">')
    page = page.replace('<div id="desk" class="starting">', '<div id="desk">')
    page = page.replace('<div id="loading" class="panel">', '<div id="loading" class="panel" hidden>')
    if scripts != 1 or programs != 1 or inline != 3 or 'class="starting"' in page or 'id="deskroom" hidden' in page or \
       'rel="preload"' not in page or '<div id="loading" class="panel" hidden>' not in page:
        sys.exit('webfloor: the page is not as this script expects')
    with open(path, 'w') as f:
        f.write(page)
    return 0


if __name__ == '__main__':
    sys.exit(main())
