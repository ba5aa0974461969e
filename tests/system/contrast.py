#!/usr/bin/env python3
"""Compares the contrast of each text of the two windows with what is behind
it, between a screenshot taken under a light desktop palette and one under a
dark one: under the dark palette every text must have at least the contrast it
has under the light one.

  contrast.py LIGHT-MAIN.ppm DARK-MAIN.ppm LIGHT-INFO.ppm DARK-INFO.ppm
"""
import collections
import sys

from ppm import readppm

# Regions of the windows' client areas (left, top, width, height) that hold
# one text each on one background.
MAIN = {
    "field text (A)": (58, 122, 117, 24),
    "output field text (x)": (306, 130, 117, 24),
    "label A": (32, 120, 18, 28),
    "label x": (280, 128, 15, 28),
    "next": (464, 120, 28, 20),
    "previous": (456, 200, 56, 20),
    "group caption (input)": (16, 88, 60, 18),
    "reset button": (356, 340, 67, 33),
    "solve button": (460, 340, 67, 33),
    "info button": (483, 19, 53, 27),
    "status text": (26, 314, 290, 50),
    "banner (A x + B y = C)": (115, 18, 220, 34),
}
INFO = {"help text": (24, 20, 410, 405)}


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
    lightmain, darkmain, lightinfo, darkinfo = (readppm(p) for p in sys.argv[1:5])
    failed = False
    print(f"{'text':<26} {'light':>7} {'dark':>7}")
    for regions, light, dark in ((MAIN, lightmain, darkmain), (INFO, lightinfo, darkinfo)):
        for name, region in regions.items():
            l, d = textcontrast(light, region), textcontrast(dark, region)
            ok = d >= l - 0.01
            failed |= not ok
            print(f"{name:<26} {l:7.2f} {d:7.2f}  {'ok' if ok else 'LOWER under the dark palette'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
