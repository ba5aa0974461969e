#pragma once

#include "interaction/conversion.h"

#include <string>
#include <string_view>

namespace quotra {

// The general error report in the page: a modal dialog (#errorbox) with the
// stop icon, the error's text and OK. Enter or Esc closes it, and the focus
// goes back where it was. The windows take no input while it is open.

// The error's text as the box shows it: with a full stop added when its last
// character sorts after the full stop.
[[nodiscard]] std::string errorreporttext(std::string_view message);
// The box's caption: the program file's name without its directory and from
// its first "." on, its first character as it is and later letters in lower
// case ("quotra.wasm": "quotra").
[[nodiscard]] std::string programtitle(std::string_view programfile);

void showerrorreport(std::string_view message);
// A conversion error shows the user's text as it was typed or pasted, each
// character that cannot be seen as itself by a visible stand-in, and isolated
// so that a right-to-left text cannot turn the sentence around.
void showconversionerror(const Tconversionerror &error);
[[nodiscard]] bool errorreportshown();
// Answers the box (OK, Enter, Esc).
void closeerrorreport();
// The box has closed (by any means: its close event): the focus goes back
// where it was, unless that was done.
void returnfromerrorreport();

// Runs an action of the windows; an error that escapes it ends only that
// action and is reported.
template <typename F>
void runguarded(F &&action)
{
    try {
        action();
    } catch (const Tconversionerror &e) {
        showconversionerror(e);
    } catch (const std::exception &e) {
        showerrorreport(e.what());
    }
}

} // namespace quotra
