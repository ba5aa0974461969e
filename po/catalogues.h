#pragma once

#include <string_view>

// The translators' catalogues as the build put them into the program, one a
// language (po/<code>.po): nothing is read from files at run time.

namespace quotra {

// The text of a language's catalogue; empty for English, which needs none,
// and for a code that has none.
[[nodiscard]] std::string_view cataloguetext(std::string_view code);

} // namespace quotra
