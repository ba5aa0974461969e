#pragma once

#include "interaction/mainactions.h"
#include "interaction/view.h"
#include "webui/dom.h"
#include "webui/msgbox.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace quotra {

// The main window in the page: the element #Form1 and its controls, each the
// element whose id is the control's name. It implements the view the actions
// work on and only forwards events:
//
//   click / change / activation --> runguarded(the action of the bindings
//                                    table, mainevents.h)
//   typed character (keydown, beforeinput) --> runguarded(keypreview), which
//                                    may name a button to press
class TForm1 : public Tview {
public:
    TForm1();

    // Asked for by "info".
    std::function<void()> oninfo;

    // Tview, on the elements: a field's text is its value, a button's state
    // its disabled attribute, the active control the document's active
    // element, and the status area the canvas.
    std::string text(Tcontrol field) const override;
    void settext(Tcontrol field, std::string_view text) override;
    bool enabled(Tcontrol button) const override;
    void setenabled(Tcontrol button, bool enabled) override;
    Tcontrol activecontrol() const override;
    void setactivecontrol(Tcontrol control) override;
    Tcanvas &msgboxcanvas() override { return msgbox_; }
    void announcestatus() override;
    void showinfoform() override;

    // The page's events on the window's elements (main.cpp routes them).
    void keydown(const dom::val &event);
    void beforeinput(const dom::val &event);
    void input(const dom::val &event);
    void click(const dom::val &event);
    void mousedown(const dom::val &event);
    void doubleclick(const dom::val &event);
    void composition(const dom::val &event);
    // The focus has entered the window from another of the program's
    // windows, or none: the window resets.
    void activate();
    // The status area's picture, drawn again (at a new device pixel ratio,
    // say, or once the fonts have come).
    void repaint();

    [[nodiscard]] static Tcontrol controlof(const dom::val &element);

private:
    void press(Tcontrol button);
    void typeinto(Tcontrol field, std::string_view typed);
    void insert(Tcontrol field, const std::string &text);

    Tmsgbox msgbox_;
    std::unique_ptr<Tmainactions> actions_;
    std::string spoken_; // what the status region last said
    // An input method's composition, from its start: the field it began in,
    // and that field's selection then (in the page's string units).
    struct Tcomposition {
        Tcontrol field = Tcontrol::none;
        int start = 0;
        int end = 0;
    };
    Tcomposition composition_;
    // Each input field's text as the program last let it be: what an edit
    // under way or a composition started from.
    std::array<std::string, inputfieldcount> settled_;
};

} // namespace quotra
