#pragma once

#include "interaction/view.h"

#include <QPainter>
#include <QWidget>

#include <functional>

namespace quotra {

// The status area. Qt paints only inside paint events, so drawing requested at
// any other time schedules a repaint, and the repaint runs the paint handler,
// which draws the recorded message again through this same surface.
class Tpaintbox : public QWidget, public Tcanvas {
    Q_OBJECT // so that its accessible interface can be found by class name

public:
    explicit Tpaintbox(QWidget *parent);

    // The object name of the notification child, by which its accessible
    // interface is found.
    static constexpr const char *notificationname = "msgboxnotification";

    std::function<void()> onpaint;
    // The message on display, for assistive technology, which hears of every
    // change of it.
    std::function<QString()> accessibletext;

    int width() const override { return QWidget::width(); }
    int height() const override { return QWidget::height(); }
    void fillrect(int left, int top, int right, int bottom) override;
    void setfontcolour(Tcolour colour) override;
    void textout(int x, int y, std::string_view text) override;

    // Tells assistive technology of the text on display when it changed. Every
    // new message does this itself; a step along the solutions, which changes
    // only the solution spoken with the message, calls it.
    void announce();

signals:
    void announced(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPainter *painter_ = nullptr; // set while a paint event runs
    // A screen reader speaks a notification as it appears, but not a name
    // change of a control that has no focus: each message also appears as a
    // notification of this empty child, which carries the message as its name.
    QWidget *notification_ = nullptr;
    QString announced_;
};

} // namespace quotra
