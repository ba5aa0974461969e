#!/usr/bin/env python3
"""Compares the contrast of each text of the two windows with what is behind
it, between a screenshot taken under a light desktop palette and one under a
dark one: under the dark palette every text must have at least the contrast it
has under the light one.

  contrast.py DESIGN.json LIGHT-MAIN.ppm DARK-MAIN.ppm LIGHT-INFO.ppm DARK-INFO.ppm

DESIGN.json is the windows' design as the page tool writes it (tools/makepage).
"""
import collections
import json
import sys

from ppm import readppm


def inset(rect, left, top, right, bottom):
    x, y, w, h = rect
    return (x + left, y + top, w - left - right, h - top - bottom)


def regions(path):
    """Regions of the windows' client areas (left, top, width, height) that
    hold one text each on one background: the parts' rectangles of the
    design, inside their frames."""
    with open(path, encoding='utf-8') as f:
        parts = {name: tuple(p['rect']) for name, p in json.load(f)['parts'].items()}
    groupbox = parts['GroupBox1']
    main = {
        "field text (A)": inset(parts['aedit'], 2, 2, 2, 2),
        "output field text (x)": inset(parts['xedit'], 2, 2, 2, 2),
        "label A": parts['StaticText1'],
        "label x": parts['StaticText4'],
        "next": parts['StaticText6'],
        "previous": parts['StaticText7'],
        "group caption (input)": (groupbox[0], groupbox[1], 60, 18),
        "reset button": inset(parts['resetbtn'], 4, 4, 4, 4),
        "solve button": inset(parts['gobtn'], 4, 4, 4, 4),
        "info button": inset(parts['infobtn'], 3, 3, 3, 3),
        "status text": inset(parts['msgbox'], 2, 2, 5, 5),
        "banner (A x + B y = C)": (115, 18, 220, 34),
    }
    info = {"help text": inset(parts['Memo1'], 8, 4, 23, 8)}
    return main, info


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def textcontrast(image, region):
    width, height, pixels = image
    left, top, w, h = region
    if left + w > width or top + h > height:
        raise SystemExit(f"contrast.py: a screenshot of {width} x {height} does not hold the region {region}")
    colours = collections.Counter()
    for y in range(top, top + h):
        for x in range(left, left + w):
            i = 3 * (y * width + x)
            colours[tuple(pixels[i : i + 3])] += 1
    background = colours.most_common(1)[0][0]
    # The text is the colour that stands out most from the background, among
    # colours that cover at least a few pixels (not a stray edge pixel).
    return max(contrast(c, background) for c, n in colours.items() if n >= 3)


def main():
    main, info = regions(sys.argv[1])
    lightmain, darkmain, lightinfo, darkinfo = (readppm(p) for p in sys.argv[2:6])
    failed = False
    print(f"{'text':<26} {'light':>7} {'dark':>7}")
    for texts, light, dark in ((main, lightmain, darkmain), (info, lightinfo, darkinfo)):
        for name, region in texts.items():
            l, d = textcontrast(light, region), textcontrast(dark, region)
            ok = d >= l - 0.01
            failed |= not ok
            print(f"{name:<26} {l:7.2f} {d:7.2f}  {'ok' if ok else 'LOWER under the dark palette'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
