#pragma once

// Which of the program's windows had the focus last. The main window's
// activation, which resets it, is the focus entering it from another of the
// program's windows, or for the first time: coming back from another
// program, restoring the minimised program or closing a message box does not
// count, since message boxes are not the program's windows and losing the
// focus to the desktop changes nothing.

namespace quotra {

enum class Twindow { none, main, info };

class Tfocusmemory {
public:
    // The focus is entering `window` (none: a window not the program's, or
    // none at all) while `modal`, one of the program's windows, is open and
    // modal (none: no such window). True when that is the window's
    // activation. A window behind a modal one cannot be entered: some window
    // systems (Wayland) hand it the keyboard all the same on a click, and
    // that is no visit.
    [[nodiscard]] constexpr bool enter(Twindow window, Twindow modal = Twindow::none)
    {
        if (window == Twindow::none || window == last_)
            return false;
        if (modal != Twindow::none && modal != window)
            return false;
        last_ = window;
        return true;
    }

    [[nodiscard]] constexpr Twindow last() const { return last_; }

private:
    Twindow last_ = Twindow::none;
};

} // namespace quotra
