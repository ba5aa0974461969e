#pragma once

#include "interaction/design.h"
#include "interaction/mainactions.h"
#include "interaction/view.h"

#include <QString>
#include <QStringList>

#include <map>
#include <string>

namespace quotra {

// A main window without a toolkit. It keeps the fields' texts, the buttons'
// enabled flags and the focus, logs every drawing call on the status area, and
// behaves like the real window where the actions depend on it: writing an input
// field raises its change action when the text changes, a field entered from
// code has its text selected, typing goes through the key preview first and
// stops at the field's length limit, and events run the actions of the
// window's bindings table.
class Tfakeview : public Tview, public Tcanvas {
public:
    Tfakeview();

    Tmainactions actions{*this};

    // Tview
    std::string text(Tcontrol field) const override;
    void settext(Tcontrol field, std::string_view text) override;
    void setenabled(Tcontrol button, bool enabled) override;
    Tcontrol activecontrol() const override { return focus_; }
    void setactivecontrol(Tcontrol control) override;
    bool enabled(Tcontrol button) const override;
    Tcanvas &msgboxcanvas() override { return *this; }
    void announcestatus() override;
    void showinfoform() override { ++infoshown; }

    // Tcanvas: each call lands in drawlog.
    int width() const override { return quotra::designof("msgbox")->rect.width; }
    int height() const override { return quotra::designof("msgbox")->rect.height; }
    void fillrect(int left, int top, int right, int bottom) override;
    void setfontcolour(Tcolour colour) override;
    void textout(int x, int y, std::string_view text) override;

    // The user's side.
    void type(const std::string &keys); // each character through the key preview
    void paste(Tcontrol field, const std::string &text); // context menu: no key preview
    void click(Tcontrol control); // a mouse click: focus follows a push button, which is pressed
    void press(Tcontrol button); // runs the button's action, the focus stays

    // Sets the three input fields as the user would leave them, and solves.
    void solve(const std::string &A, const std::string &B, const std::string &C);

    [[nodiscard]] QString fields() const; // "A|B|C|x|y", for comparing in one go
    // What the status area showed last, as "red,green,blue text".
    [[nodiscard]] QString statusshown() const;

    // Every drawing call as text, while keepdrawlog is true. The fuzz target
    // turns it off: it runs millions of actions and needs only what is shown.
    QStringList drawlog;
    bool keepdrawlog = true;
    int changeevents = 0;
    int infoshown = 0; // times the information window was asked for
    Tcontrol pressed = Tcontrol::none; // the button pressed last, by a click or a key
    // What a screen reader was told of the status area, in order: the text
    // each time it differs from the last one told, at a drawing of the area or
    // at announcestatus().
    QStringList announced;

private:
    Tcolour fontcolour_{};
    Tcolour showncolour_{};
    std::string showntext_;
    bool shown_ = false;
    std::map<Tcontrol, std::string> texts_;
    std::map<Tcontrol, bool> enabled_;
    Tcontrol focus_ = Tcontrol::none;
    bool selected_ = false; // the focused field's whole text is selected
};

QString controlname(Tcontrol control);

} // namespace quotra
