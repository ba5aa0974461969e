#pragma once

#include "desktop/linux/x11eventfilter.h"

#include <QWidget>

#include <functional>

namespace quotra {

// On X11 another program can destroy a window outright (xdotool windowclose,
// xkill on some setups): the window is gone, yet Qt hears no close request,
// and the widget goes on as if it were on the screen. The destruction of the
// watched window's native window runs `lost`, queued behind the event, once
// Qt has heard of it too. Other window systems send a close request, which Qt
// already handles. A child of the window, so it lives as long as the window.
class Tx11windowloss : public Tx11eventfilter {
public:
    Tx11windowloss(QWidget *window, std::function<void()> lost);

protected:
    void xcbevent(const void *message) override;

private:
    QWidget *window_;
    std::function<void()> lost_;
};

} // namespace quotra
