#include "ui/focusmemory.h"

#include <QApplication>

namespace quotra {

Tfocusmemory::Tfocusmemory(QObject *parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now)
            enter(now->window());
    });
}

void Tfocusmemory::addwindow(QWidget *window)
{
    windows_.append(window);
}

void Tfocusmemory::enter(QWidget *window)
{
    if (!windows_.contains(window) || window == last_)
        return;
    // A window behind a modal one cannot be entered. Some window systems
    // (Wayland) hand it the keyboard all the same on a click; that is no visit.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != window && windows_.contains(modal) && modal->isVisible())
        return;
    last_ = window;
    emit activated(window);
}

} // namespace quotra
