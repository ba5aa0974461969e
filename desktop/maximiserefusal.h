#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>
#include <QWidget>

namespace quotra {

// Neither window has a maximise button, and the main window has a fixed size.
// A window system may maximise a window all the same: Qt's own title bar on
// Wayland offers a maximise button whatever the window asks for, and a
// compositor maximises any window by its key bindings, a double click on its
// title bar or a tiling mode. A Wayland compositor that maximises a window of
// fixed size ends the connection when the window keeps its size (a protocol
// error: the program is gone). So a window watched here takes whatever size
// the window system gives while it is maximised, asks to be restored until it
// is, and then goes back to its own size. A request to maximise that the
// window system never answers (X11 without a window manager, say) is taken
// back after a second.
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
    void keepownsize();

    QWidget *window_;
    QTimer timer_;
    int unanswered_ = 0;
    bool lifted_ = false;
    QSize minimum_;
    QSize maximum_;
    // On Wayland a window of fixed size shows the compositor no maximum at all
    // and keeps its size by going back to it after every resize: a compositor
    // that maximises a window by itself gives the new size before the program
    // hears of the new state, too late to lift a limit first.
    bool ownsize_ = false;
};

} // namespace quotra
