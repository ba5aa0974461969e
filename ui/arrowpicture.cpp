#include "ui/arrowpicture.h"

#include "ui/qcolour.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace quotra {

QPixmap arrowpixmap(Tarrowdirection direction)
{
    QImage image(arrowwidth, arrowheight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (const Tarrowrun &run : arrowpicture(direction)) {
        for (int x = run.left; x < run.left + run.width; ++x)
            image.setPixelColor(x, run.top, qcolour(run.colour));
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
    explicit Tarrowengine(Tarrowdirection direction) : direction_(direction), picture_(arrowpixmap(direction)) {}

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
