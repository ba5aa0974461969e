#include "ui/frameplacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace quotra {

QEvent::Type framechangedevent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QRect outerframe(const QWidget *window)
{
    if (const QWindow *handle = window->windowHandle(); handle && window->testAttribute(Qt::WA_WState_Created))
        return handle->frameGeometry();
    return window->frameGeometry();
}

QRect clientarea(const QWidget *window)
{
    if (const QWindow *handle = window->windowHandle(); handle && window->testAttribute(Qt::WA_WState_Created))
        return handle->geometry();
    return window->geometry();
}

void moveframe(QWidget *window, QPoint topleft)
{
    if (QWindow *handle = window->windowHandle(); handle && window->testAttribute(Qt::WA_WState_Created)) {
        handle->setFramePosition(topleft);
    } else {
        window->move(topleft);
    }
}

namespace {

class Tframeplacement : public QObject {
public:
    Tframeplacement(QWidget *window, std::function<void()> place)
        : QObject(window), window_(window), place_(std::move(place))
    {
        window->installEventFilter(this);
        margins_ = margins();
        place_();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Hide) {
            window_->removeEventFilter(this);
            deleteLater();
        } else if (type == QEvent::Paint && !painted_) {
            // What the window system said while the first paint was on its
            // way is in Qt's hands only after it: look once it is done.
            painted_ = true;
            QTimer::singleShot(0, this, [this] { placeagainifframed(); });
        } else if (type == QEvent::Move || type == QEvent::Resize || type == framechangedevent()) {
            placeagainifframed();
        }
        return false;
    }

private:
    // The frame around the window's client area, each side on its own: a frame
    // that only grows a title bar leaves the outer size's change at nothing on
    // the left.
    QMargins margins() const
    {
        const QRect outer = outerframe(window_);
        const QRect inner = clientarea(window_);
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    }

    void placeagainifframed()
    {
        const QMargins now = margins();
        if (now == margins_)
            return;
        margins_ = now;
        place_();
    }

    QWidget *window_;
    std::function<void()> place_;
    QMargins margins_;
    bool painted_ = false;
};

} // namespace

void placebyframe(QWidget *window, std::function<void()> place)
{
    new Tframeplacement(window, std::move(place));
}

} // namespace quotra
