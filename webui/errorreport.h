#pragma once

#include "interaction/errorreport.h"

#include <string_view>

namespace quotra {

// The general error report in the page: a modal dialog (#errorbox) with the
// stop icon, the error's text (interaction/errorreport.h) and OK. Enter or Esc
// closes it, and the focus goes back where it was. The windows take no input
// while it is open (main.cpp). Like the information window, it takes the
// focus at once, and leaves the page, once answered, as the page settles
// (settleerrorreport).
void showerrorreport(std::string_view message);
[[nodiscard]] bool errorreportshown();
// Answers the box (OK, Enter, Esc).
void closeerrorreport();
// The page as the box's state has it: closed once answered.
void settleerrorreport();

// Runs an action of the windows under the general error report.
template <typename F>
void runguarded(F &&action) noexcept
{
    runguarded(std::forward<F>(action), [](const std::string &text) { showerrorreport(text); });
}

} // namespace quotra
