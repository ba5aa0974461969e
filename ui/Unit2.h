#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

namespace quotra {

// The fixed help text, line by line.
[[nodiscard]] QStringList infotext();

// The information window. It is opened without a modal loop but as an
// application-modal window, so the main window takes no input while it is
// visible; closing only hides it, so it opens again where and as large as the
// user left it. When the user leaves it, it says so (hidden), and the program
// activates the main window again, which resets the main window.
class Tinfoform : public QWidget {
    Q_OBJECT

public:
    // `mainwindow` is the window it opens over, on that window's screen.
    explicit Tinfoform(QWidget *mainwindow);

    void open();
    // The window system destroyed the window from outside: that is taken as a
    // return from it, and the next opening makes the window anew.
    void windowlost();

signals:
    // The user left the window (Esc, the close box), or it was lost.
    void hidden();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormHide();
    void createMemo1();
    [[nodiscard]] QPoint firstplace() const;
    void fitframe();

    QWidget *mainwindow_;
    QPlainTextEdit *Memo1 = nullptr; // made at the first opening
    bool placed_ = false;
};

} // namespace quotra
