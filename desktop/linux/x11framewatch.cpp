#include "desktop/linux/x11framewatch.h"

#include "desktop/linux/x11events.h"
#include "ui/frameplacement.h"

#include <QCoreApplication>
#include <QWidget>

namespace quotra {

Tx11framewatch::Tx11framewatch(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

Tx11framewatch::~Tx11framewatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool Tx11framewatch::nativeEventFilter(const QByteArray &eventtype, void *message, qintptr *)
{
    if (eventtype != "xcb_generic_event_t")
        return false;
    const std::uint32_t window = x11::framewindow(message);
    if (window == 0)
        return false;
    // Posted, not sent: Qt reads the event only after this filter has seen it,
    // and the window's frame is to be looked at once Qt has.
    if (QWidget *widget = QWidget::find(window); widget && widget->isWindow())
        QCoreApplication::postEvent(widget, new QEvent(framechangedevent()));
    return false;
}

} // namespace quotra
