/*
 * Turns Qt's focus changes into activated signals: the newly focused widget's window is mapped to
 * a Twindow, and memory_ decides whether entering it counts.
 */
#include "ui/focusmemory.h"

#include <QApplication>

namespace quotra {

Tfocuswatch::Tfocuswatch(QObject *parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now)
            enter(now->window());
    });
}

void Tfocuswatch::addwindow(QWidget *window)
{
    windows_.append(window);
}

Twindow Tfocuswatch::windowof(const QWidget *window) const
{
    // The order of addwindow calls gives the meaning: index 0 is main, 1 is info; null or an
    // unregistered window gives none.
    const qsizetype i = window ? windows_.indexOf(window) : -1;
    return i == 0 ? Twindow::main : i == 1 ? Twindow::info : Twindow::none;
}

void Tfocuswatch::enter(QWidget *window)
{
    QWidget *modal = QApplication::activeModalWidget();
    const Twindow modalwindow = modal && modal->isVisible() ? windowof(modal) : Twindow::none;
    if (memory_.enter(windowof(window), modalwindow))
        emit activated(window);
}

} // namespace quotra
