#pragma once

#include <QString>

namespace quotra {

// What an error message shows in place of a character of a user's text that
// cannot be seen as itself, or an empty text for one that can. A control
// character is shown by its picture (U+2400 for NUL, and so on; a C1 control,
// which has none, by the replacement character); an invisible format
// character (a direction mark, embedding, override or isolate, a zero-width
// character, the byte-order mark, and every other of Unicode's category Cf) by
// its short name between single guillemets, "‹RLO›", or by its code point,
// "‹U+E0041›", where it has no short name.
[[nodiscard]] QString visiblestandin(char32_t character);

} // namespace quotra
