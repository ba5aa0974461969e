#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quotra {

// A text that is not an integer. what() is the C string of the message, which
// ends early when the text holds a NUL; message() is always the whole of it,
// and input() the text itself, for a report that shows it as the user sees it.
class Tconversionerror : public std::runtime_error {
public:
    explicit Tconversionerror(std::string_view text);

    // "'<text>' is not a valid integer value", in the language the program speaks
    [[nodiscard]] static std::string messagefor(std::string_view text);

    [[nodiscard]] const std::string &message() const noexcept { return message_; }
    [[nodiscard]] const std::string &input() const noexcept { return input_; }

private:
    std::string input_;
    std::string message_;
};

// Plain decimal, with a leading "-" for negative values.
[[nodiscard]] std::string inttostr(std::int32_t value);

// Accepts leading spaces, then either an optional sign and decimal digits within
// the 32-bit range, or "$" and up to 8 significant hexadecimal digits read as a
// 32-bit pattern ("$FFFFFFFF" is -1). Anything else throws Tconversionerror.
[[nodiscard]] std::int32_t strtoint(std::string_view text);

} // namespace quotra
