#include "ui/paintbox.h"

#include "ui/colours.h"

namespace quotra {

void Tpaintbox::fillrect(int left, int top, int right, int bottom)
{
    if (!painter_) {
        update();
        return;
    }
    painter_->fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), palette().window());
}

void Tpaintbox::setfontcolour(Tcolour colour)
{
    if (painter_)
        painter_->setPen(qcolour(colour));
}

void Tpaintbox::textout(int x, int y, std::string_view text)
{
    if (!painter_ || text.empty())
        return;
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    painter_->drawText(QRect(x, y, QWidget::width() - x, QWidget::height() - y), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
}

void Tpaintbox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter_ = &painter;
    if (onpaint)
        onpaint();
    painter_ = nullptr;
}

} // namespace quotra
