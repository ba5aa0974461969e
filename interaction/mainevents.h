#pragma once

#include "interaction/mainactions.h"
#include "interaction/view.h"

#include <array>

namespace quotra {

// The main window's events. Each view raises them from its own controls and
// runs the action this table gives, so that every view binds the same way.
enum class Tevent {
    activate, // the focus enters the main window from another of the program's windows, or none
    change,   // an input field's text changed, typed or written by code
    click,    // a button was pressed: by the mouse, a key or its mnemonic
    paint,    // the status area is to be drawn
};

using Tmainaction = void (Tmainactions::*)();

struct Tbinding {
    Tevent event;
    Tcontrol control; // none for the window's own events
    Tmainaction action;
};

inline constexpr auto bindings = std::to_array<Tbinding>({
    {Tevent::activate, Tcontrol::none, &Tmainactions::resetbtnClick},
    {Tevent::change, Tcontrol::aedit, &Tmainactions::aeditChange},
    {Tevent::change, Tcontrol::Bedit, &Tmainactions::aeditChange},
    {Tevent::change, Tcontrol::Cedit, &Tmainactions::aeditChange},
    {Tevent::click, Tcontrol::gobtn, &Tmainactions::gobtnClick},
    {Tevent::click, Tcontrol::resetbtn, &Tmainactions::resetbtnClick},
    {Tevent::click, Tcontrol::upbtn, &Tmainactions::upbtnClick},
    {Tevent::click, Tcontrol::downbtn, &Tmainactions::downbtnClick},
    {Tevent::click, Tcontrol::infobtn, &Tmainactions::infobtnClick},
    {Tevent::paint, Tcontrol::none, &Tmainactions::msgboxPaint},
});

// The action an event of a control runs; nullptr where it runs none (a click
// into an output field, say).
[[nodiscard]] constexpr Tmainaction actionof(Tevent event, Tcontrol control)
{
    for (const Tbinding &b : bindings) {
        if (b.event == event && b.control == control)
            return b.action;
    }
    return nullptr;
}

// Runs the event's action, if it has one. Errors escape to the view's report.
// A field's change runs it only when the field's text really changed.
inline void runevent(Tmainactions &actions, Tevent event, Tcontrol control = Tcontrol::none)
{
    if (event == Tevent::change && !actions.textchanged(control))
        return;
    if (const Tmainaction action = actionof(event, control))
        (actions.*action)();
}

} // namespace quotra
