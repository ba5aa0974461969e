#!/usr/bin/env python3
"""Reads screenshots (binary PPM, as ImageMagick's `import` writes them) for
the checks that see the windows only from outside, where the program cannot
tell where the compositor put them.

  screenregion.py region SCREEN.ppm R,G,B
      the bounding box "left top width height" of the largest connected
      area of exactly that colour (a window's face, a text field); nothing
      when the colour is not on the screen
  screenregion.py differ A.ppm B.ppm LEFT TOP WIDTH HEIGHT [LEFT TOP WIDTH HEIGHT]
      how many pixels of the rectangle differ between the two screenshots,
      leaving out the second rectangle when one is given
"""
import collections
import sys

from ppm import readppm


def region(path, colour):
    width, height, pixels = readppm(path)
    want = bytes(colour)
    inside = bytearray(width * height)
    for i in range(width * height):
        if pixels[3 * i:3 * i + 3] == want:
            inside[i] = 1
    best, bestsize = None, 0
    for start in range(width * height):
        if inside[start] != 1:
            continue
        inside[start] = 2
        queue = collections.deque([start])
        size = 0
        left, top, right, bottom = width, height, -1, -1
        while queue:
            i = queue.popleft()
            size += 1
            x, y = i % width, i // width
            left, right = min(left, x), max(right, x)
            top, bottom = min(top, y), max(bottom, y)
            for j in (i - 1 if x > 0 else -1, i + 1 if x < width - 1 else -1, i - width, i + width):
                if 0 <= j < width * height and inside[j] == 1:
                    inside[j] = 2
                    queue.append(j)
        if size > bestsize:
            best, bestsize = (left, top, right - left + 1, bottom - top + 1), size
    if best:
        print(*best)


def differ(patha, pathb, rect, leftout):
    wa, ha, a = readppm(patha)
    wb, hb, b = readppm(pathb)
    if (wa, ha) != (wb, hb):
        raise SystemExit("the screenshots differ in size")
    left, top, w, h = rect
    count = 0
    for y in range(max(0, top), min(ha, top + h)):
        for x in range(max(0, left), min(wa, left + w)):
            if leftout and leftout[0] <= x < leftout[0] + leftout[2] and leftout[1] <= y < leftout[1] + leftout[3]:
                continue
            i = 3 * (y * wa + x)
            if a[i:i + 3] != b[i:i + 3]:
                count += 1
    print(count)


def main(argv):
    if len(argv) == 4 and argv[1] == "region":
        region(argv[2], [int(c) for c in argv[3].split(",")])
    elif len(argv) in (8, 12) and argv[1] == "differ":
        numbers = [int(n) for n in argv[4:]]
        differ(argv[2], argv[3], numbers[:4], numbers[4:])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
