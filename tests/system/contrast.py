#!/usr/bin/env python3
"""Compares the contrast of each text of the two windows with what is behind
it, between a screenshot taken under a light desktop palette and one under a
dark one: under the dark palette every text must have at least the contrast it
has under the light one.

  contrast.py DESIGN.json LIGHT-MAIN.ppm DARK-MAIN.ppm LIGHT-INFO.ppm DARK-INFO.ppm

With --more, compares screenshots of the design's colours with ones taken
where the desktop asks for more contrast: there every text must stand 4.5:1
against what is behind it, and every frame 3:1 against the face around it.

  contrast.py --more DESIGN.json MAIN.ppm MORE-MAIN.ppm INFO.ppm MORE-INFO.ppm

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
    return main, {"help text": inset(parts['Memo1'], 8, 4, 23, 8)}


def bannerletters():
    """The banner's letters one by one, each in the 24 pixels from its left
    (the next one starts 30 pixels on)."""
    return {f"banner {letter}": (left + 1, 18, 24, 34)
            for letter, left in (("A", 120), ("x", 150), ("+", 180), ("B", 210), ("y", 240), ("=", 270), ("C", 300))}


def frames(path):
    """Rows of the windows' frames, each with the row of face beside it:
    (frame row, face row), each (left, top, width, 1). A field's and a
    button's outline is their rectangle's top row, a group box's its bottom
    row (its top row is under the caption), the help text's its top row."""
    with open(path, encoding='utf-8') as f:
        parts = {name: tuple(p['rect']) for name, p in json.load(f)['parts'].items()}

    def top(rect):
        x, y, w, h = rect
        return (x + 4, y, w - 8, 1), (x + 4, y - 2, w - 8, 1)

    def bottom(rect):
        x, y, w, h = rect
        return (x + 6, y + h - 1, w - 12, 1), (x + 6, y + h + 1, w - 12, 1)

    main = {
        "frame of field A": top(parts['aedit']),
        "frame of field x": top(parts['xedit']),
        "frame of reset": top(parts['resetbtn']),
        "frame of info": top(parts['infobtn']),
        "frame of next": top(parts['upbtn']),
        "frame of input": bottom(parts['GroupBox1']),
    }
    return main, {"frame of the help text": top(parts['Memo1'])}


def mostcommon(image, region):
    width, height, pixels = image
    left, top, w, h = region
    colours = collections.Counter()
    for y in range(top, top + h):
        for x in range(left, left + w):
            i = 3 * (y * width + x)
            colours[tuple(pixels[i : i + 3])] += 1
    return colours.most_common(1)[0][0]


def framecontrast(image, rows):
    line, face = rows
    return contrast(mostcommon(image, line), mostcommon(image, face))


def more(argv):
    """The --more comparison: a table of each text and frame, design and more."""
    texts, info = regions(argv[0])
    texts.pop("banner (A x + B y = C)")
    texts.update(bannerletters())
    mainframes, infoframes = frames(argv[0])
    designmain, moremain, designinfo, moreinfo = (readppm(p) for p in argv[1:5])
    failed = False
    print(f"{'':<26} {'design':>7} {'more':>7}")
    for measure, wanted, table in ((textcontrast, 4.5, ((texts, designmain, moremain), (info, designinfo, moreinfo))),
                                   (framecontrast, 3.0, ((mainframes, designmain, moremain),
                                                         (infoframes, designinfo, moreinfo)))):
        for parts, design, strong in table:
            for name, region in parts.items():
                d, m = measure(design, region), measure(strong, region)
                ok = m >= wanted
                failed |= not ok
                print(f"{name:<26} {d:7.2f} {m:7.2f}  {'ok' if ok else f'UNDER {wanted}:1 with more contrast'}")
    return 1 if failed else 0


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
    if sys.argv[1] == "--more":
        return more(sys.argv[2:])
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
