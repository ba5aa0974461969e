#pragma once

#include "interaction/design.h"
#include "interaction/view.h"

#include <array>
#include <string_view>

namespace quotra {

// The focusable controls of the main window, the design's rows that have a
// control, in the window's Tab order where there is one (the order of
// Tcontrol).
inline constexpr std::size_t controlcount = [] {
    std::size_t n = 0;
    for (const Tcontrolinfo &c : design)
        n += c.control != Tcontrol::none ? 1 : 0;
    return n;
}();
inline constexpr std::array<Tcontrolinfo, controlcount> controls = [] {
    std::array<Tcontrolinfo, controlcount> found{};
    for (const Tcontrolinfo &c : design) {
        if (c.control != Tcontrol::none)
            found[static_cast<std::size_t>(c.control) - 1] = c;
    }
    return found;
}();

// Every control has its row, a caption's "&" marks its mnemonic, and no two
// controls share one.
constexpr bool mnemonicsagree()
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Tcontrolinfo &c = controls[i];
        if (static_cast<std::size_t>(c.control) != i + 1)
            return false;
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

// The letter that presses a control with Alt in the language the program
// speaks, in lower case, or 0 for none: the one its caption's "&" marks, and
// for a picture button its key's translation.
[[nodiscard]] char32_t mnemonicof(const Tcontrolinfo &control);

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

// The input fields in their order, A, B and C: 0, 1 and 2, for what each view
// keeps of each of them.
inline constexpr std::size_t inputfieldcount = 3;
[[nodiscard]] constexpr std::size_t inputfieldindex(Tcontrol field)
{
    return static_cast<std::size_t>(field) - static_cast<std::size_t>(Tcontrol::aedit);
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

// Input and output fields.
[[nodiscard]] constexpr bool isfield(Tcontrol control)
{
    const Tcontrolinfo *c = controlinfo(control);
    return c && (c->kind == Tcontrolkind::inputfield || c->kind == Tcontrolkind::outputfield);
}

} // namespace quotra
