#include "desktop/quotraicon.h"

#include "ui/afterfirstpaint.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace quotra {

namespace {

void drawicon(QPainter &p, const QRectF &into)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(into.topLeft());
    p.scale(into.width() / 256.0, into.height() / 256.0); // drawn on a 256 x 256 grid

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x50, 0xc8));
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 40, 40);

    p.setPen(QPen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 216), QPointF(216, 40));

    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QPointF at(56 + 48 * column, 56 + 48 * row);
            const bool online = row + column == 3;
            p.setBrush(online ? QColor(0xff, 0x30, 0x30) : QColor(0x9f, 0xb4, 0xea));
            p.drawEllipse(at, online ? 14 : 8, online ? 14 : 8);
        }
    }
    p.restore();
}

// Paints the icon at whatever size is asked for, when it is asked for, so that
// start-up does not pay for sizes nobody shows.
class Ticonengine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override { drawicon(*painter, rect); }
    QIconEngine *clone() const override { return new Ticonengine; }
};

} // namespace

QImage painticon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawicon(p, QRectF(0, 0, size, size));
    return image;
}

QIcon quotraicon()
{
    return QIcon(new Ticonengine);
}

// The window icon is for the window manager's title bar and task list, not
// part of the window's first picture; painting it (in four sizes, for X11)
// waits until that picture is drawn.
void seticonafterfirstpaint(QWidget &window)
{
    afterfirstpaint(&window, [] { QGuiApplication::setWindowIcon(quotraicon()); });
}

} // namespace quotra
