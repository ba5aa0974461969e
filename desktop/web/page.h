#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace quotra {

// The web page around the windows. Qt's platform for the browser gives
// assistive technology nothing of the windows, so the page carries the
// program's words instead: what the status area says, in a live region, and
// the text of each error box, in an alert region. The page's script
// (data/web/quotra-page.js) defines the two functions these call; nothing
// happens where it does not. The page also hears when the main window has
// painted its first picture, and keeps its progress bar until then, and when
// it was closed. The windows keep to the middle of the page.
class Tpage : public QObject {
public:
    // Watches the main window's status area and every message box of the
    // program.
    explicit Tpage(QWidget *mainwindow);

    static void tellstatus(const QString &text);
    static void tellalert(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *mainwindow_;
    QRect screenarea_; // the page's area the windows were last placed in
    bool shown_ = false; // the page has heard of the main window's first picture
};

} // namespace quotra
