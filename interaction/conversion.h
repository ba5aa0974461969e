#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quotra {

class Tconversionerror : public std::runtime_error {
public:
    explicit Tconversionerror(std::string_view text);
};

// Plain decimal, with a leading "-" for negative values.
[[nodiscard]] std::string inttostr(std::int32_t value);

// Accepts leading spaces, then either an optional sign and decimal digits within
// the 32-bit range, or "$" and up to 8 significant hexadecimal digits read as a
// 32-bit pattern ("$FFFFFFFF" is -1). Anything else throws Tconversionerror.
[[nodiscard]] std::int32_t strtoint(std::string_view text);

} // namespace quotra
