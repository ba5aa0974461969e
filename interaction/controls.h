#pragma once

#include "interaction/view.h"

#include <array>
#include <string_view>

namespace quotra {

enum class Tcontrolkind { inputfield, outputfield, stepbutton, pushbutton };

// One focusable control of the main window as every layer sees it: its kind,
// its name (the window's object name), the name a screen reader speaks, how
// many characters the user may type or paste into it (0: no limit, not an
// input field) and whether Tab stops on it.
struct Tcontrolinfo {
    Tcontrol control;
    Tcontrolkind kind;
    std::string_view name;
    std::string_view accessiblename;
    int maxlength;
    bool tabstop;
};

// In the window's Tab order where there is one.
inline constexpr std::array<Tcontrolinfo, 10> controls{{
    {Tcontrol::aedit, Tcontrolkind::inputfield, "aedit", "A", 9, true},
    {Tcontrol::Bedit, Tcontrolkind::inputfield, "Bedit", "B", 9, true},
    {Tcontrol::Cedit, Tcontrolkind::inputfield, "Cedit", "C", 6, true},
    {Tcontrol::xedit, Tcontrolkind::outputfield, "xedit", "x", 0, false},
    {Tcontrol::yedit, Tcontrolkind::outputfield, "yedit", "y", 0, false},
    {Tcontrol::upbtn, Tcontrolkind::stepbutton, "upbtn", "next", 0, false},
    {Tcontrol::downbtn, Tcontrolkind::stepbutton, "downbtn", "previous", 0, false},
    {Tcontrol::resetbtn, Tcontrolkind::pushbutton, "resetbtn", "reset", 0, true},
    {Tcontrol::gobtn, Tcontrolkind::pushbutton, "gobtn", "solve", 0, true},
    {Tcontrol::infobtn, Tcontrolkind::pushbutton, "infobtn", "info", 0, true},
}};

// The table's row of a control; Tcontrol::none has none (nullptr).
[[nodiscard]] constexpr const Tcontrolinfo *controlinfo(Tcontrol control)
{
    for (const Tcontrolinfo &c : controls) {
        if (c.control == control)
            return &c;
    }
    return nullptr;
}

[[nodiscard]] constexpr bool isinputfield(Tcontrol control)
{
    const Tcontrolinfo *c = controlinfo(control);
    return c && c->kind == Tcontrolkind::inputfield;
}

} // namespace quotra
