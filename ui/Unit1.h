#pragma once

#include "interaction/controls.h"
#include "interaction/mainactions.h"
#include "interaction/view.h"
#include "ui/focusmemory.h"

#include <QWidget>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

class QInputMethodEvent;
class QKeyEvent;

namespace quotra {

class Tpaintbox;

// The main window. It lays out the controls at their fixed pixel positions,
// implements the view the actions work on, and only forwards events:
//
//   click / change / paint / activation --> runguarded(the action of the
//                                            bindings table, mainevents.h)
//   typed character --> runguarded(Tmainactions::keypreview), which may name
//                       a button to press
//
// The key preview (eventFilter) sees every typed character before the focused
// control; Qt's buttons ignore Enter and plain mnemonic letters outside a
// dialog, so the window presses the button the key preview names.
class TForm1 : public QWidget, public Tview {
    Q_OBJECT

public:
    TForm1();
    ~TForm1() override;

    // The information window counts as one of the program's windows for activation.
    void setinfoform(QWidget *infoform);
    [[nodiscard]] const Tmainactions &actions() const { return *actions_; }

    // Tview
    std::string text(Tcontrol field) const override;
    void settext(Tcontrol field, std::string_view text) override;
    void setenabled(Tcontrol button, bool enabled) override;
    bool enabled(Tcontrol button) const override;
    Tcontrol activecontrol() const override;
    void setactivecontrol(Tcontrol control) override;
    Tcanvas &msgboxcanvas() override;
    void announcestatus() override;
    // Asks for the information window (inforequested).
    void showinfoform() override;

    // The widget of a control of the table in interaction/controls.h, and back.
    [[nodiscard]] QWidget *widgetof(Tcontrol control) const;
    [[nodiscard]] Tcontrol controlof(const QWidget *widget) const;

    // The information window has closed: the main window, if it is still
    // shown, becomes active again and, as the focus comes back from another of
    // the program's windows, resets.
    void returnfrominfo();

signals:
    void inforequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createcontrols();
    void bindevents();
    bool keypreview(QWidget *target, QKeyEvent *event);
    bool inputmethodpreview(QWidget *target, QInputMethodEvent *event);
    void FormPaint();
    void centre();

    // The window's parts, made from the design's table, by its names, which
    // are their object names too: that is how anything outside the window
    // finds one.
    [[nodiscard]] QWidget *part(std::string_view name) const;
    QWidget *makepart(const Tcontrolinfo &design, QWidget *parent);

    Tpaintbox *msgbox = nullptr;
    std::array<QWidget *, controls.size()> widgets_{}; // the controls, by their rows of the controls table
    std::vector<QWidget *> parts_;                     // by their rows of the design
    std::unique_ptr<Tmainactions> actions_;
    Tfocuswatch focusmemory_;
    bool placed_ = false;
    bool clearingcomposition_ = false; // inputmethodpreview's own event passes
};

} // namespace quotra
