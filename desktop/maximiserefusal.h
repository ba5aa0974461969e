#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>
#include <QWidget>

namespace quotra {

// Neither window has a maximise button, and the main window has a fixed size.
// Qt's own title bar on Wayland offers a maximise button all the same, and a
// compositor that maximises a window of fixed size ends the connection when the
// window keeps its size (a protocol error: the program is gone). So a window
// watched here takes whatever size the window system gives while it is
// maximised, asks to be restored until it is, and then gets its own size
// limits back. A request to maximise that the window system never answers
// (X11 without a window manager, say) gives the limits back after a second.
class Tmaximiserefusal : public QObject {
    Q_OBJECT

public:
    explicit Tmaximiserefusal(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void requested(Qt::WindowState state);
    void tick();
    void restorelimits();

    QWidget *window_;
    QTimer timer_;
    int unanswered_ = 0;
    bool lifted_ = false;
    QSize minimum_;
    QSize maximum_;
};

} // namespace quotra
