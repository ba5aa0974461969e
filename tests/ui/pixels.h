#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>

// How two pictures of the same size differ, pixel by pixel and channel by
// channel: the largest difference of one channel anywhere, how many pixels
// differ by more than `slack` in some channel, and a map of those pixels (red
// on white).
struct Tpixeldifference {
    int worst = 0;
    int differing = 0;
    QImage map;
};

[[nodiscard]] inline Tpixeldifference comparepixels(const QImage &a, const QImage &b, int slack)
{
    Tpixeldifference d;
    d.map = QImage(a.size(), QImage::Format_RGB32);
    d.map.fill(Qt::white);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            const int off = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
            d.worst = std::max(d.worst, off);
            if (off > slack) {
                ++d.differing;
                d.map.setPixelColor(x, y, Qt::red);
            }
        }
    }
    return d;
}
