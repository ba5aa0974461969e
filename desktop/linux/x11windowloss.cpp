#include "desktop/linux/x11windowloss.h"

#include "desktop/linux/x11events.h"

#include <QTimer>

#include <utility>

namespace quotra {

Tx11windowloss::Tx11windowloss(QWidget *window, std::function<void()> lost)
    : Tx11eventfilter(window), window_(window), lost_(std::move(lost))
{
}

void Tx11windowloss::xcbevent(const void *message)
{
    // winId() would create a native window for a window that has none yet, in
    // the middle of another window's event: before its native window exists,
    // the window cannot have lost it.
    if (!window_->testAttribute(Qt::WA_WState_Created))
        return;
    const std::uint32_t destroyed = x11::destroyedwindow(message);
    if (destroyed != 0 && destroyed == window_->winId())
        QTimer::singleShot(0, this, [this] { lost_(); });
}

} // namespace quotra
