#include "ui/arrowpicture.h"

#include "interaction/colour.h"
#include "ui/qcolour.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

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

namespace {

// Gives the picture at whatever size Qt asks for (the button's 20 x 10 times
// the screen's device pixel ratio: 25 x 13 at 1.25), enlarged pixel for pixel
// so that every device pixel is one of the picture's own colours. Qt's own
// engine would smooth it between its sizes, blending the outline into the
// red.
class Tarrowengine : public QIconEngine {
public:
    explicit Tarrowengine(Tarrowdirection direction) : direction_(direction), picture_(arrowpicture(direction)) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap shown = size == picture_.size()
                            ? picture_
                            : picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            // Greyed (or tinted) the way the style greys every other icon.
            QStyleOption option;
            option.palette = QApplication::palette();
            shown = QApplication::style()->generatedIconPixmap(mode, shown, &option);
        }
        return shown;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), shown);
    }

    QIconEngine *clone() const override { return new Tarrowengine(direction_); }

private:
    Tarrowdirection direction_;
    QPixmap picture_;
};

} // namespace

QIcon arrowicon(Tarrowdirection direction)
{
    return QIcon(new Tarrowengine(direction));
}

} // namespace quotra
