#include "desktop/linux/x11windowloss.h"

#include "desktop/linux/x11events.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

namespace quotra {

Tx11windowloss::Tx11windowloss(QWidget *window, std::function<void()> lost)
    : QObject(window), window_(window), lost_(std::move(lost))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

Tx11windowloss::~Tx11windowloss()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool Tx11windowloss::nativeEventFilter(const QByteArray &eventtype, void *message, qintptr *)
{
    // winId() would create a native window for a window that has none yet, in
    // the middle of another window's event: before its native window exists,
    // the window cannot have lost it.
    if (eventtype != "xcb_generic_event_t" || !window_->testAttribute(Qt::WA_WState_Created))
        return false;
    const std::uint32_t destroyed = x11::destroyedwindow(message);
    if (destroyed != 0 && destroyed == window_->winId())
        QTimer::singleShot(0, this, [this] { lost_(); });
    return false;
}

} // namespace quotra
