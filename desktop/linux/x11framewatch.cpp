#include "desktop/linux/x11framewatch.h"

#include "desktop/linux/x11events.h"
#include "ui/frameplacement.h"

#include <QCoreApplication>
#include <QWidget>

namespace quotra {

void Tx11framewatch::xcbevent(const void *message)
{
    const std::uint32_t window = x11::framewindow(message);
    if (window == 0)
        return;
    // Posted, not sent: Qt reads the event only after this filter has seen it,
    // and the window's frame is to be looked at once Qt has.
    if (QWidget *widget = QWidget::find(window); widget && widget->isWindow())
        QCoreApplication::postEvent(widget, new QEvent(framechangedevent()));
}

} // namespace quotra
