#include "ui/maximiserefusal.h"

#include <QEvent>
#include <QWindow>

namespace quotra {

namespace {

constexpr Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

Tmaximiserefusal::Tmaximiserefusal(QWidget *window) : QObject(window), window_(window)
{
    window->installEventFilter(this);
}

bool Tmaximiserefusal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // The native window exists from the first showing on; its state
        // changes arrive as they are asked for, before the compositor answers.
        if (QWindow *handle = window_->windowHandle())
            connect(handle, &QWindow::windowStateChanged, this, &Tmaximiserefusal::statechanged, Qt::UniqueConnection);
        break;
    case QEvent::WindowStateChange:
        // The window system's answer: maximised now, or restored.
        if (window_->windowState() & enlarged)
            restoring_ = true;
        else if (lifted_)
            restorelimits();
        break;
    case QEvent::Paint:
        // A compositor takes a request to restore only once the maximised
        // window has shown itself at its new size, so the request waits for
        // the first drawing at that size to be handed over.
        if (restoring_) {
            restoring_ = false;
            QMetaObject::invokeMethod(this, &Tmaximiserefusal::restore, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return false;
}

void Tmaximiserefusal::statechanged(Qt::WindowState state)
{
    // Asked for (by a title bar button, say) or granted: until it is restored,
    // the window must be able to take the compositor's size.
    if (Qt::WindowStates(state) & enlarged)
        liftlimits();
}

void Tmaximiserefusal::restore()
{
    if (QWindow *handle = window_->windowHandle())
        handle->setWindowStates(handle->windowStates() & ~enlarged);
}

void Tmaximiserefusal::liftlimits()
{
    if (lifted_)
        return;
    lifted_ = true;
    minimum_ = window_->minimumSize();
    maximum_ = window_->maximumSize();
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Tmaximiserefusal::restorelimits()
{
    lifted_ = false;
    window_->setMinimumSize(minimum_);
    window_->setMaximumSize(maximum_);
}

} // namespace quotra
