#include "ui/paintbox.h"

#include "ui/textcolour.h"

#include <QAccessible>

namespace quotra {

Tpaintbox::Tpaintbox(QWidget *parent) : QWidget(parent), notification_(new QWidget(this))
{
    notification_->setObjectName(QLatin1String(notificationname));
    notification_->setGeometry(0, 0, 0, 0);
}

void Tpaintbox::fillrect(int left, int top, int right, int bottom)
{
    // Every new message starts with a fill, outside a paint event.
    if (!painter_) {
        announce();
        update();
        return;
    }
    // Right and bottom are exclusive but QRect's corners are inclusive: left 0 and right 10 fill
    // pixels 0 to 9.
    painter_->fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), palette().window());
}

void Tpaintbox::setfontcolour(Tcolour colour)
{
    if (painter_)
        painter_->setPen(qtextcolour(colour));
}

void Tpaintbox::textout(int x, int y, std::string_view text)
{
    if (!painter_ || text.empty())
        return;
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // x is counted from the edge a line starts at: the right one in a
    // right-to-left language, where the painter aligns the text right.
    const int left = isRightToLeft() ? 0 : x;
    painter_->drawText(QRect(left, y, QWidget::width() - x, QWidget::height() - y), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
}

void Tpaintbox::announce()
{
    if (!accessibletext)
        return;
    const QString text = accessibletext();
    if (text == announced_)
        return;
    // Stored before the events go out, so a nested call with the same text returns early.
    announced_ = text;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    notification_->setAccessibleName(text);
    if (!text.isEmpty()) {
        // Gone and back, so that every message is a new appearance.
        QAccessibleEvent hidden(notification_, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
        QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    emit announced(text);
}

void Tpaintbox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter_ = &painter;
    if (onpaint)
        onpaint();
    // The painter dies with this call; a pointer left set would make the next fill draw through it
    // instead of scheduling a repaint.
    painter_ = nullptr;
}

} // namespace quotra
