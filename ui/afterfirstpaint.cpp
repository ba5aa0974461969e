/*
 * Waits for a window's first paint event with a helper object that the window owns, then runs the
 * callback and deletes the helper.
 */
#include "ui/afterfirstpaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace quotra {

namespace {

class Tafterfirstpaint : public QObject {
public:
    Tafterfirstpaint(QWidget *window, std::function<void()> then) : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed at once, so that a second paint before the timer fires cannot queue the
            // callback twice.
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        // The event is passed on, so the window still paints itself.
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

void afterfirstpaint(QWidget *window, std::function<void()> then)
{
    new Tafterfirstpaint(window, std::move(then));
}

} // namespace quotra
