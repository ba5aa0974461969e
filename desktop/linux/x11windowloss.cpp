#include "desktop/linux/x11windowloss.h"

#include <QCoreApplication>

#include <cstdint>

namespace quotra {

namespace {

// The start of every X event, and the whole of a DestroyNotify, as the X
// protocol lays them out. The layout is the protocol's own and never changes,
// so it is written here rather than taken from xcb's headers, which would make
// libxcb's development package a build dependency for twelve bytes.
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

Tx11windowloss::Tx11windowloss(QWidget *mainwindow) : QObject(mainwindow), mainwindow_(mainwindow)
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
    // the main window cannot have lost it.
    if (eventtype != "xcb_generic_event_t" || !mainwindow_->testAttribute(Qt::WA_WState_Created))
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
