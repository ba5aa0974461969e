#include "ui/windowloss.h"

#include <QCoreApplication>

#include <cstdint>

namespace quotra {

namespace {

// The start of every X event, and the whole of a DestroyNotify, as the X
// protocol lays them out (the same layout as xcb's own structs).
struct Txevent {
    std::uint8_t responsetype;
};
struct Tdestroynotify {
    std::uint8_t responsetype;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};
constexpr std::uint8_t destroynotify = 17;

} // namespace

Twindowloss::Twindowloss(QWidget *mainwindow) : mainwindow_(mainwindow)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

Twindowloss::~Twindowloss()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool Twindowloss::nativeEventFilter(const QByteArray &eventtype, void *message, qintptr *)
{
    if (eventtype != "xcb_generic_event_t" || !mainwindow_ || !mainwindow_->testAttribute(Qt::WA_WState_Created))
        return false;
    // Only the X server's own word counts: an event another client sent (with
    // the high bit set) could be a forgery.
    const auto *event = static_cast<const Txevent *>(message);
    if (event->responsetype != destroynotify)
        return false;
    const auto *destroyed = static_cast<const Tdestroynotify *>(message);
    if (destroyed->window == mainwindow_->winId())
        QCoreApplication::quit(); // as closing the main window does
    return false;
}

} // namespace quotra
