#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QWidget>

namespace quotra {

// On X11 another program can destroy the main window outright (xdotool
// windowclose, xkill on some setups): the window is gone, yet Qt hears no
// close request and the program would run on with nothing on the screen. The
// destruction of the main window's native window ends the program as closing
// it does. Other window systems send a close request, which Qt already handles.
// A child of the main window, so it lives as long as the window does.
class Tx11windowloss : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Tx11windowloss(QWidget *mainwindow);
    ~Tx11windowloss() override;

    bool nativeEventFilter(const QByteArray &eventtype, void *message, qintptr *result) override;

private:
    QWidget *mainwindow_;
};

} // namespace quotra
