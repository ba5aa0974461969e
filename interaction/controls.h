#pragma once

#include "interaction/view.h"

#include <array>
#include <string_view>

namespace quotra {

enum class Tcontrolkind { inputfield, outputfield, stepbutton, pushbutton };

// One focusable control of the main window as every layer sees it: its kind,
// its name (the window's object name), the name a screen reader speaks, how
// many characters the user may type or paste into it (0: no limit, not an
// input field), whether Tab stops on it, a push button's caption with "&"
// before its mnemonic, and the mnemonic: the lower-case letter that presses
// the button with Alt, and plain while a push button has the focus (0: none).
// The picture buttons have no caption to carry a mnemonic, and a keyboard
// user needs them too: n and p, letters no other control uses.
struct Tcontrolinfo {
    Tcontrol control;
    Tcontrolkind kind;
    std::string_view name;
    std::string_view accessiblename;
    int maxlength;
    bool tabstop;
    std::string_view caption;
    char mnemonic;
};

// In the window's Tab order where there is one.
inline constexpr std::array<Tcontrolinfo, 10> controls{{
    {Tcontrol::aedit, Tcontrolkind::inputfield, "aedit", "A", 9, true, "", 0},
    {Tcontrol::Bedit, Tcontrolkind::inputfield, "Bedit", "B", 9, true, "", 0},
    {Tcontrol::Cedit, Tcontrolkind::inputfield, "Cedit", "C", 6, true, "", 0},
    {Tcontrol::xedit, Tcontrolkind::outputfield, "xedit", "x", 0, false, "", 0},
    {Tcontrol::yedit, Tcontrolkind::outputfield, "yedit", "y", 0, false, "", 0},
    {Tcontrol::upbtn, Tcontrolkind::stepbutton, "upbtn", "next", 0, false, "", 'n'},
    {Tcontrol::downbtn, Tcontrolkind::stepbutton, "downbtn", "previous", 0, false, "", 'p'},
    {Tcontrol::resetbtn, Tcontrolkind::pushbutton, "resetbtn", "reset", 0, true, "&reset", 'r'},
    {Tcontrol::gobtn, Tcontrolkind::pushbutton, "gobtn", "solve", 0, true, "&solve", 's'},
    {Tcontrol::infobtn, Tcontrolkind::pushbutton, "infobtn", "info", 0, true, "&info", 'i'},
}};

// A caption's "&" marks its mnemonic, and no two controls share one.
constexpr bool mnemonicsagree()
{
    for (const Tcontrolinfo &c : controls) {
        const std::size_t amp = c.caption.find('&');
        const char marked = amp == std::string_view::npos || amp + 1 >= c.caption.size() ? 0 : c.caption[amp + 1];
        if (!c.caption.empty() && marked != c.mnemonic)
            return false;
        for (const Tcontrolinfo &d : controls) {
            if (&c != &d && c.mnemonic && c.mnemonic == d.mnemonic)
                return false;
        }
    }
    return true;
}
static_assert(mnemonicsagree());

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

[[nodiscard]] constexpr bool ispushbutton(Tcontrol control)
{
    const Tcontrolinfo *c = controlinfo(control);
    return c && c->kind == Tcontrolkind::pushbutton;
}

// Push buttons and picture buttons.
[[nodiscard]] constexpr bool isbutton(Tcontrol control)
{
    const Tcontrolinfo *c = controlinfo(control);
    return c && (c->kind == Tcontrolkind::pushbutton || c->kind == Tcontrolkind::stepbutton);
}

} // namespace quotra
