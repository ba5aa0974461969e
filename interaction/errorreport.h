#pragma once

#include "interaction/conversion.h"
#include "interaction/language.h"
#include "solver/checkedarith.h"

#include <string>
#include <string_view>

// The general error report's texts, the same in every view. Each view shows
// them in a stop box of its own toolkit.

namespace quotra {

// The report's text: the error's text, with a full stop added when its last
// character sorts after one.
[[nodiscard]] std::string errorreporttext(std::string_view message);

// The box's caption: the program file's name without its folder and without
// everything from its first ".", the first character kept and later letters
// in lower case ("/opt/QUOTRA" is "Quotra", "quotra.wasm" is "quotra").
[[nodiscard]] std::string programtitle(std::string_view programfile);

// What the report shows in place of a character of a user's text that cannot
// be seen as itself, or an empty text for one that can. A control character
// is shown by its picture (U+2400 for NUL, and so on; a C1 control, which has
// none, by the replacement character); an invisible format character (a
// direction mark, embedding, override or isolate, a zero-width character, the
// byte-order mark, and every other of Unicode's category Cf) by its short name
// between single guillemets, "‹RLO›", or by its code point, "‹U+E0041›",
// where it has no short name.
[[nodiscard]] std::string visiblestandin(char32_t character);

// Unicode's category Cf, and the bidirectional classes R and AL (strong
// right-to-left letters), as the program's Unicode data has them.
[[nodiscard]] bool isformatcharacter(char32_t character);
[[nodiscard]] bool isrighttoleft(char32_t character);

// The report's text for a text that is not an integer, with the user's text
// shown whole and as it can be read inside the sentence: each character that
// cannot be seen as itself by its stand-in. A text with right-to-left
// letters, which could turn the sentence around it, sits between directional
// isolates; every other text stands in the sentence as it is, so the message
// is the plain one, byte for byte.
[[nodiscard]] std::string conversionreporttext(const Tconversionerror &error);

// Every action bound to a window event runs through this: the two errors an
// action may raise end that action, and `report` shows the report's text
// (the full stop not yet added), after which the program goes on. Any other
// exception would be a fault of the program and must not unwind through the
// toolkit, so it ends the program at once (noexcept).
template <typename F, typename R>
void runguarded(F &&action, R &&report) noexcept
{
    try {
        action();
    } catch (const Tconversionerror &e) {
        report(conversionreporttext(e));
    } catch (const Tintegeroverflow &e) {
        report(std::string(translated(e.what())));
    }
}

} // namespace quotra
