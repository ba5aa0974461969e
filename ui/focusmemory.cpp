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
    last_ = window;
    emit activated(window);
}

} // namespace quotra
