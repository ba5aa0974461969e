#pragma once

#include "interaction/colour.h"
#include "interaction/design.h"

#include <string>
#include <string_view>

// The main window as the actions see it.
//
//   window event --> bindings (mainevents.h) --> Tmainactions::<handler>()
//   typed character --> Tmainactions::keypreview()          |
//                                                           v
//                  Tview / Tcanvas operations <-------------+--> solveequation,
//                                                                checked arithmetic
//
// The window forwards each event to the handler the bindings table names and
// carries no data with it; a handler reads what it needs through this interface. One rule of every view
// matters to the actions: settext on an input field raises that field's change
// event (and so Tmainactions::aeditChange) when, and only when, the text changes.

namespace quotra {

// The status area's drawing surface. Drawing is clipped to the area.
class Tcanvas {
public:
    virtual ~Tcanvas() = default;
    [[nodiscard]] virtual int width() const = 0;
    [[nodiscard]] virtual int height() const = 0;
    // Fills from (left, top) up to, not including, (right, bottom) with the area's background.
    virtual void fillrect(int left, int top, int right, int bottom) = 0;
    virtual void setfontcolour(Tcolour colour) = 0;
    // Draws text with its top-left corner at (x, y).
    virtual void textout(int x, int y, std::string_view text) = 0;
};

class Tview {
public:
    virtual ~Tview() = default;
    // Fields: aedit, Bedit, Cedit, xedit, yedit. Texts are UTF-8.
    [[nodiscard]] virtual std::string text(Tcontrol field) const = 0;
    virtual void settext(Tcontrol field, std::string_view text) = 0;
    // Buttons: upbtn, downbtn.
    virtual void setenabled(Tcontrol button, bool enabled) = 0;
    // Any button: whether it can be pressed now.
    [[nodiscard]] virtual bool enabled(Tcontrol button) const = 0;
    [[nodiscard]] virtual Tcontrol activecontrol() const = 0;
    // Moves the focus as the keyboard would, so a field entered this way has its
    // whole text selected.
    virtual void setactivecontrol(Tcontrol control) = 0;
    virtual Tcanvas &msgboxcanvas() = 0;
    // Tells assistive technology what the status area now says
    // (Tmainactions::spokenstatus) if that has changed since it was last told.
    // Every new message is told by the area itself; a step, which keeps the
    // message and changes the solution spoken with it, asks for this.
    virtual void announcestatus() = 0;
    // Shows the information window, which takes the main window's place
    // until it is closed.
    virtual void showinfoform() = 0;
};

} // namespace quotra
