#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace quotra {

// Remembers which of the program's own windows last received the focus, and
// reports a window's activation only when the focus enters it from another of
// them, or for the first time. Coming back from another program, restoring the
// minimised program or closing a message box does not count: message boxes are
// not the program's windows, and losing the focus to the desktop changes nothing.
class Tfocusmemory : public QObject {
    Q_OBJECT

public:
    explicit Tfocusmemory(QObject *parent = nullptr);
    void addwindow(QWidget *window);
    // The focus is entering `window`: reports its activation unless it was the
    // window last entered. Qt's own focus changes arrive here too.
    void enter(QWidget *window);

signals:
    void activated(QWidget *window);

private:
    QList<QPointer<QWidget>> windows_;
    QPointer<QWidget> last_;
};

} // namespace quotra
