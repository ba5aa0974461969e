#include "desktop/web/page.h"

#include "ui/paintbox.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <emscripten/val.h>

namespace quotra {

namespace {

// Calls quotraPage[function](text) when the page has it.
void callpage(const char *function, const QString &text)
{
    const emscripten::val page = emscripten::val::global("quotraPage");
    if (page.isUndefined() || page.isNull() || page[function].isUndefined())
        return;
    page.call<void>(function, text.toStdString());
}

} // namespace

Tpage::Tpage(QWidget *mainwindow) : QObject(mainwindow), mainwindow_(mainwindow)
{
    if (auto *area = mainwindow->findChild<Tpaintbox *>())
        connect(area, &Tpaintbox::announced, this, &Tpage::tellstatus);
    qApp->installEventFilter(this);
    // The page's windows stay in its middle as the browser's window changes
    // size: every window moves with the middle, so they keep their places to
    // each other.
    QScreen *screen = QGuiApplication::primaryScreen();
    connect(screen, &QScreen::geometryChanged, this, [this](const QRect &now) {
        const QPoint moved = now.center() - screenarea_.center();
        screenarea_ = now;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                window->move(window->pos() + moved);
        }
    });
    screenarea_ = screen->geometry();
    // Qt's platform for the browser hands the keyboard to any window clicked,
    // even one a modal window blocks; the keyboard then reaches neither. It
    // goes back to the modal window (the help window or an error box), as a
    // desktop's window manager keeps it there.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [](QWindow *focus) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !focus || focus == modal->windowHandle())
            return;
        QTimer::singleShot(0, modal, [modal] { modal->activateWindow(); });
    });
}

void Tpage::tellstatus(const QString &text)
{
    callpage("status", text);
}

void Tpage::tellalert(const QString &text)
{
    callpage("alert", text);
}

bool Tpage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint && watched == mainwindow_ && !shown_) {
        shown_ = true;
        callpage("shown", QString());
    }
    // Closing the main window ends the program, and the page says so.
    if (type == QEvent::Hide && watched == mainwindow_)
        callpage("ended", QString());
    // A box is read out as it takes the keyboard, as a desktop's screen
    // reader reads a dialog when it gets the focus.
    if ((type == QEvent::WindowActivate || type == QEvent::Hide) && watched->isWidgetType()) {
        if (auto *box = qobject_cast<QMessageBox *>(watched))
            tellalert(type == QEvent::WindowActivate ? box->windowTitle() + QStringLiteral(": ") + box->text() : QString());
    }
    return false;
}

} // namespace quotra
