#pragma once

#include <QObject>
#include <QSize>
#include <QWidget>

namespace quotra {

// Neither window has a maximise button, and the main window has a fixed size.
// Qt's own title bar on Wayland offers a maximise button all the same, and a
// compositor that maximises a window of fixed size ends the connection when the
// window keeps its size (a protocol error: the program is gone). So a window
// watched here takes whatever size the compositor gives while it is maximised,
// asks to be restored as soon as the compositor can take that request, and
// gets its own size limits back when it is restored.
// Nothing of this shows where no one maximises the window (X11, with the window
// manager honouring the missing button).
class Tmaximiserefusal : public QObject {
    Q_OBJECT

public:
    explicit Tmaximiserefusal(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void statechanged(Qt::WindowState state);
    void restore();
    void liftlimits();
    void restorelimits();

    QWidget *window_;
    QSize minimum_;
    QSize maximum_;
    bool lifted_ = false;
    bool restoring_ = false;
};

} // namespace quotra
