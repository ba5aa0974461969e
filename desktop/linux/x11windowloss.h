#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QWidget>

#include <functional>

namespace quotra {

// On X11 another program can destroy a window outright (xdotool windowclose,
// xkill on some setups): the window is gone, yet Qt hears no close request,
// and the widget goes on as if it were on the screen. The destruction of the
// watched window's native window runs `lost`, queued behind the event, once
// Qt has heard of it too. Other window systems send a close request, which Qt
// already handles. A child of the window, so it lives as long as the window.
class Tx11windowloss : public QObject, public QAbstractNativeEventFilter {
public:
    Tx11windowloss(QWidget *window, std::function<void()> lost);
    ~Tx11windowloss() override;

    bool nativeEventFilter(const QByteArray &eventtype, void *message, qintptr *result) override;

private:
    QWidget *window_;
    std::function<void()> lost_;
};

} // namespace quotra
