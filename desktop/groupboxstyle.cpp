#include "desktop/groupboxstyle.h"

#include "interaction/contrast.h"
#include "ui/qcolour.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace quotra {

namespace {

// Fusion leaves this much room between the caption's line and the frame.
constexpr int captiongap = 3;

// The frame's corner, its top left one: the other three are its mirror images.
struct Tcornerpixel {
    int dx, dy;
    QColor colour;
};
const Tcornerpixel cornerpixels[] = {
    {0, 0, QColor(0x27, 0x27, 0x27, 0x0d)},
    {1, 0, QColor(0x5d, 0x5d, 0x5d, 0x34)}, {0, 1, QColor(0x62, 0x62, 0x62, 0x39)},
    {2, 0, QColor(0x6c, 0x6c, 0x6c, 0x34)}, {0, 2, QColor(0x6c, 0x6c, 0x6c, 0x34)},
    {1, 1, QColor(0x5a, 0x5a, 0x5a, 0x1f)},
    {2, 1, QColor(0, 0, 0, 0x0a)}, {1, 2, QColor(0, 0, 0, 0x09)},
    {3, 1, QColor(0, 0, 0, 0x08)}, {1, 3, QColor(0, 0, 0, 0x08)},
};

// Qt hands a translucent fill of 96 spans or more to drawing threads (a span
// is a row, or a piece of one between controls that paint themselves); in
// bands of a few rows every fill stays in this thread.
void blend(QPainter *painter, const QRect &rect, const QColor &colour)
{
    constexpr int band = 8;
    for (int y = rect.top(); y <= rect.bottom(); y += band)
        painter->fillRect(QRect(rect.left(), y, rect.width(), std::min(band, rect.bottom() + 1 - y)), colour);
}

void drawframe(QPainter *painter, const QRect &frame, const QColor &border)
{
    const QColor shade(0, 0, 0, 0x07);
    const QColor tint(0, 0, 0, 0x03);
    // The frame's first column and row stay empty; its last ones hold the border.
    const int left = frame.left() + 1, top = frame.top() + 1, right = frame.right(), bottom = frame.bottom();
    blend(painter, QRect(QPoint(left + 2, top + 2), QPoint(right - 2, bottom - 2)), tint);
    // The four sides of one ring, `inset` from the border, `from` short of
    // each corner.
    const auto ring = [&](int inset, int from, const QColor &colour) {
        blend(painter, QRect(QPoint(left + from, top + inset), QPoint(right - from, top + inset)), colour);
        blend(painter, QRect(QPoint(left + from, bottom - inset), QPoint(right - from, bottom - inset)), colour);
        blend(painter, QRect(QPoint(left + inset, top + from), QPoint(left + inset, bottom - from)), colour);
        blend(painter, QRect(QPoint(right - inset, top + from), QPoint(right - inset, bottom - from)), colour);
    };
    ring(0, 3, border);
    ring(1, 4, shade);
    for (const Tcornerpixel &pixel : cornerpixels) {
        for (const QPoint at : {QPoint(left + pixel.dx, top + pixel.dy), QPoint(right - pixel.dx, top + pixel.dy),
                                QPoint(left + pixel.dx, bottom - pixel.dy), QPoint(right - pixel.dx, bottom - pixel.dy)})
            painter->fillRect(QRect(at, QSize(1, 1)), pixel.colour);
    }
}

} // namespace

void Tgroupboxstyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    if (element != PE_FrameGroupBox || baseStyle()->name() != QLatin1String("fusion")) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Below the caption, as Fusion places it; a box without one is framed
    // nearly from its top.
    int top = captiongap;
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
    drawframe(painter, option->rect.adjusted(0, top, 0, 0), border_);
}

Tcontraststyle::Tcontraststyle(QStyle *fusion) : Tgroupboxstyle(fusion)
{
    border_ = qcolour(strongerframe);
}

void Tcontraststyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    Tgroupboxstyle::drawPrimitive(element, option, painter, widget);
    if (baseStyle()->name() != QLatin1String("fusion"))
        return;
    // Over Fusion's outline, on the same lines: its rounded rectangle, half a
    // pixel in, of each kind of frame.
    const auto outline = [&](const QRectF &r, qreal radius) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(qcolour(strongerframe));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(r, radius, radius);
        painter->restore();
    };
    const QRectF r = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (element) {
    case PE_FrameLineEdit:
        if (!(option->state & State_HasFocus))
            outline(r, 2);
        break;
    case PE_PanelButtonCommand: {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        const bool isdefault = button && (button->features & QStyleOptionButton::DefaultButton);
        const bool flat = button && (button->features & QStyleOptionButton::Flat);
        const bool focused = (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
        if (!isdefault && !flat && !focused)
            outline(r, 2);
        break;
    }
    case PE_Frame:
        outline(r, 0);
        break;
    default:
        break;
    }
}

} // namespace quotra
