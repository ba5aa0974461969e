// Any bytes into strtoint: it returns a value or throws exactly the conversion
// error, agrees with a second, differently written reading of the same rules,
// and its value survives the way back through inttostr.

#include "interaction/conversion.h"
#include "require.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace quotra;

namespace {

// Returns true for an empty text, so the caller has to rule that out first.
bool alldigits(std::string_view s, bool hex)
{
    for (const char c : s) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!digit && !(hex && letter))
            return false;
    }
    return true;
}

// Accepts leading spaces, then either '$' with hex digits or one optional sign with decimal
// digits; "-$1" and "$-1" are both refused. An empty optional means refusal.
std::optional<std::int32_t> reference(std::string_view s)
{
    const std::size_t start = s.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    s.remove_prefix(start);
    const bool hex = s.front() == '$';
    bool negative = false;
    if (hex)
        s.remove_prefix(1);
    else if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || !alldigits(s, hex))
        return std::nullopt;
    // Drops leading zeros but keeps one digit: "007" becomes "7", and "000", where the search
    // finds nothing, becomes "0". The text must not be empty here, or size() - 1 would wrap.
    s.remove_prefix(std::min(s.find_first_not_of('0'), s.size() - 1));
    // At most 8 hex or 10 decimal digits remain, which always fit the 64-bit magnitude, so the
    // parse below cannot overflow.
    if (s.size() > (hex ? 8u : 10u))
        return std::nullopt;
    std::uint64_t magnitude = 0;
    std::from_chars(s.data(), s.data() + s.size(), magnitude, hex ? 16 : 10);
    // Hex covers the whole 32-bit pattern, so "$FFFFFFFF" reads as -1.
    if (hex)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    if (magnitude > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    // Negated in 64 bits because 2147483648, allowed only after a minus, has no positive 32-bit
    // form.
    const std::int64_t value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::optional<std::int32_t> expected = reference(text);
    // Only the conversion error is caught; another exception type escapes and ends the target.
    try {
        const std::int32_t value = strtoint(text);
        require(expected && *expected == value, "strtoint accepts what the reference refuses, or reads another value");
        require(strtoint(inttostr(value)) == value, "inttostr and strtoint disagree");
    } catch (const Tconversionerror &e) {
        require(!expected, "strtoint refuses what the reference accepts");
        require(e.message() == "'" + text + "' is not a valid integer value", "the conversion error's whole text");
        require(e.input() == text, "the conversion error's input");
    }
    return 0;
}
