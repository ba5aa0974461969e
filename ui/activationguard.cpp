/*
 * Ties the focus connection to a temporary child of the window, so deleting that child, by timer
 * or with the window, ends the watch.
 */
#include "ui/activationguard.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace quotra {

void holdactivation(QWidget *window)
{
    if (!window)
        return;
    auto *watch = new QObject(window);
    QTimer::singleShot(600, watch, [watch] { delete watch; });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, watch, [guarded = QPointer<QWidget>(window)](QWindow *now) {
        // Null means that no window of the program has the focus.
        if (!now && guarded && guarded->isVisible() && guarded->windowHandle())
            guarded->windowHandle()->requestActivate();
    });
}

} // namespace quotra
