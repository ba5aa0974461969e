#include "interaction/conversion.h"

#include "interaction/language.h"
#include "interaction/messages.h"

#include <charconv>
#include <optional>

namespace quotra {

std::string Tconversionerror::messagefor(std::string_view text)
{
    return translatedwith(conversionmessage, text);
}

Tconversionerror::Tconversionerror(std::string_view text)
    : std::runtime_error(messagefor(text)), input_(text), message_(messagefor(text))
{
}

std::string inttostr(std::int32_t value)
{
    return std::to_string(value);
}

namespace {

// Reads the whole of `text` as a number in `base`, or nothing.
template <typename T>
std::optional<T> wholenumber(std::string_view text, int base)
{
    T value{};
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Digits after the "$", any number of leading zeros and at most 8 significant
// ones, read as the bit pattern, so $80000000 is the minimum. from_chars takes
// neither a sign nor "0x" for an unsigned type.
std::optional<std::int32_t> parsehex(std::string_view digits)
{
    const auto value = wholenumber<std::uint32_t>(digits, 16);
    if (!value)
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// An optional sign, then one or more decimal digits within the 32-bit range.
// from_chars knows "-" but not "+", and must not see a second sign after "+".
std::optional<std::int32_t> parsedecimal(std::string_view text)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-')
            return std::nullopt;
    }
    return wholenumber<std::int32_t>(text, 10);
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
