#include "desktop/maximiserefusal.h"

#include "desktop/platform.h"

#include <QEvent>
#include <QWindow>

namespace quotra {

namespace {

constexpr Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
// How often the window asks to be restored, and how many times it waits for
// an answer to a request to maximise before it takes the request back.
constexpr int tickms = 50;
constexpr int patience = 20;

} // namespace

Tmaximiserefusal::Tmaximiserefusal(QWidget *window)
    : QObject(window), window_(window),
      ownsize_(maximisedwindowstakethegivensize() && window->minimumSize() == window->maximumSize())
{
    timer_.setInterval(tickms);
    connect(&timer_, &QTimer::timeout, this, &Tmaximiserefusal::tick);
    window->installEventFilter(this);
}

bool Tmaximiserefusal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_)
        return false;
    if (event->type() == QEvent::Show) {
        // The native window exists from the first showing on; its state
        // changes arrive as they are asked for, before the window system
        // answers them.
        if (QWindow *handle = window_->windowHandle()) {
            connect(handle, &QWindow::windowStateChanged, this, &Tmaximiserefusal::requested, Qt::UniqueConnection);
            // The widget keeps its fixed size limits; only the native window,
            // which tells the compositor and bounds the sizes it accepts, has none.
            if (ownsize_)
                handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        }
    } else if (event->type() == QEvent::Resize && ownsize_ && !(window_->windowState() & enlarged)) {
        keepownsize();
    } else if (event->type() == QEvent::WindowStateChange && lifted_ && !(window_->windowState() & enlarged)) {
        // The window system's answer: restored.
        restorelimits();
    }
    return false;
}

void Tmaximiserefusal::requested(Qt::WindowState state)
{
    // Until it is restored, the window must be able to take any size the
    // window system gives it.
    if (!(Qt::WindowStates(state) & enlarged) || lifted_)
        return;
    lifted_ = true;
    unanswered_ = 0;
    timer_.start();
    if (ownsize_)
        return;
    minimum_ = window_->minimumSize();
    maximum_ = window_->maximumSize();
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Tmaximiserefusal::tick()
{
    QWindow *handle = window_->windowHandle();
    if (!handle || !lifted_) {
        timer_.stop();
        return;
    }
    if (window_->windowState() & enlarged) {
        // Maximised. A compositor takes the request to restore only once the
        // window has shown itself at the new size, so it is asked again until
        // the answer comes.
        handle->setWindowStates(handle->windowStates() & ~enlarged);
    } else if (++unanswered_ >= patience) {
        handle->setWindowStates(handle->windowStates() & ~enlarged);
        restorelimits();
    }
}

void Tmaximiserefusal::restorelimits()
{
    lifted_ = false;
    timer_.stop();
    if (ownsize_) {
        keepownsize();
        return;
    }
    window_->setMinimumSize(minimum_);
    window_->setMaximumSize(maximum_);
}

// The widget's own limits still hold its size: a resize within them goes back
// to it. Queued, as the window system's resize is still being delivered.
void Tmaximiserefusal::keepownsize()
{
    QTimer::singleShot(0, this, [this] {
        if (!(window_->windowState() & enlarged) && window_->size() != window_->minimumSize())
            window_->resize(window_->minimumSize());
    });
}

} // namespace quotra
