#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

namespace quotra {

// On X11 another program can destroy the main window outright (xdotool
// windowclose, xkill on some setups): the window is gone, yet Qt hears no
// close request and the program would run on with nothing on the screen. The
// destruction of the main window's native window ends the program as closing
// it does. Other window systems send a close request, which Qt already handles.
class Twindowloss : public QAbstractNativeEventFilter {
public:
    explicit Twindowloss(QWidget *mainwindow);
    ~Twindowloss() override;
    Twindowloss(const Twindowloss &) = delete;
    Twindowloss &operator=(const Twindowloss &) = delete;

    bool nativeEventFilter(const QByteArray &eventtype, void *message, qintptr *result) override;

private:
    QPointer<QWidget> mainwindow_;
};

} // namespace quotra
