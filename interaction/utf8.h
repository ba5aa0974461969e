#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The windows' texts are UTF-8 in every layer; these read and write them a
// character (a code point) at a time, the way a user counts characters.

namespace quotra {

// The character that starts at `at`, which then moves past it. A byte that
// starts no well-formed sequence (a stray continuation byte, a cut or
// overlong sequence, a surrogate's encoding) is one U+FFFD.
[[nodiscard]] char32_t nextcharacter(std::string_view text, std::size_t &at);

[[nodiscard]] std::string utf8(char32_t character);

// The text's first `count` characters (all of it when it has fewer).
[[nodiscard]] std::string_view firstcharacters(std::string_view text, std::size_t count);

// How many characters the text holds.
[[nodiscard]] std::size_t charactercount(std::string_view text);

// A capital letter of the Latin, Greek or Cyrillic alphabets in lower case
// (the Turkish dotted capital I as the plain i); every other character as it
// is. Mnemonics go by it, in either case, in every language's letters.
[[nodiscard]] char32_t lowercase(char32_t character);

} // namespace quotra
