#include "ui/arrowpicture.h"

#include "interaction/colour.h"
#include "ui/qcolour.h"

#include <QImage>

namespace quotra {

QPixmap arrowpicture(Tarrowdirection direction)
{
    constexpr int width = 20;
    constexpr int height = 10;
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    // Eight rows from the tip to the base, one pixel of background all round:
    // row r spans the columns 9 - r .. 10 + r, outlined left and right.
    constexpr int rows = 8;
    for (int r = 0; r < rows; ++r) {
        const int y = direction == Tarrowdirection::up ? 1 + r : height - 2 - r;
        const int left = 9 - r;
        const int right = 10 + r;
        for (int x = left + 1; x < right; ++x)
            image.setPixelColor(x, y, qcolour(clRed));
        image.setPixelColor(left, y, qcolour(clFuchsia));
        image.setPixelColor(right, y, qcolour(clPurple));
    }
    return QPixmap::fromImage(image);
}

QIcon arrowicon(Tarrowdirection direction)
{
    const QPixmap picture = arrowpicture(direction);
    QIcon icon(picture);
    for (const int ratio : {2, 3}) {
        QPixmap enlarged = picture.scaled(picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        enlarged.setDevicePixelRatio(ratio);
        icon.addPixmap(enlarged);
    }
    return icon;
}

} // namespace quotra
