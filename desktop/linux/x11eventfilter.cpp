/*
 * Registers itself with the application when constructed and hands on xcb messages alone, as other
 * platforms' native messages have another layout.
 */
#include "desktop/linux/x11eventfilter.h"

#include <QCoreApplication>

namespace quotra {

Tx11eventfilter::Tx11eventfilter(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

Tx11eventfilter::~Tx11eventfilter()
{
    // Null once the application is deleting its children.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool Tx11eventfilter::nativeEventFilter(const QByteArray &eventtype, void *message, qintptr *)
{
    if (eventtype == "xcb_generic_event_t")
        xcbevent(message);
    return false;
}

} // namespace quotra
