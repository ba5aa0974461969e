#include "desktop/web/page.h"

#include "ui/paintbox.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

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
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
        if (auto *box = qobject_cast<QMessageBox *>(watched))
            tellalert(type == QEvent::Show ? box->windowTitle() + QStringLiteral(": ") + box->text() : QString());
    }
    return false;
}

} // namespace quotra
