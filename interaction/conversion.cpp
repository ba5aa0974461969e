#include "interaction/conversion.h"

#include <cstdint>
#include <optional>

namespace quotra {

Tconversionerror::Tconversionerror(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' is not a valid integer value")
{
}

std::string inttostr(std::int32_t value)
{
    return std::to_string(value);
}

namespace {

std::optional<unsigned> hexdigit(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    return std::nullopt;
}

// Digits after the "$": any number of leading zeros, then at most 8 digits.
std::optional<std::int32_t> parsehex(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (const char c : digits) {
        const auto digit = hexdigit(c);
        if (!digit)
            return std::nullopt;
        if (value != 0 || *digit != 0)
            ++significant;
        if (significant > 8)
            return std::nullopt;
        value = value << 4 | *digit;
    }
    return static_cast<std::int32_t>(value); // the bit pattern, so $80000000 is the minimum
}

// An optional sign, then one or more decimal digits within the 32-bit range.
std::optional<std::int32_t> parsedecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // The magnitude is collected in 64 bits and checked against the limit after
    // every digit, so no length of text can overflow it.
    const std::int64_t limit = negative ? std::int64_t{2147483648} : std::int64_t{2147483647};
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

std::int32_t strtoint(std::string_view text)
{
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    const std::optional<std::int32_t> value =
        !rest.empty() && rest.front() == '$' ? parsehex(rest.substr(1)) : parsedecimal(rest);
    if (!value)
        throw Tconversionerror(text);
    return *value;
}

} // namespace quotra
