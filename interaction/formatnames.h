#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace quotra {

// How an error message names an invisible format character of a user's text
// (Unicode's category Cf: direction marks, zero-width characters, the
// byte-order mark, ...), since it cannot be shown as itself.

struct Tformatname {
    char32_t character;
    std::string_view name;
};

// The format characters people meet in pasted text, by the abbreviations
// Unicode's own charts give them; sorted by code point.
inline constexpr std::array formatnames{
    Tformatname{0x00ad, "SHY"},   Tformatname{0x061c, "ALM"},   Tformatname{0x180e, "MVS"},
    Tformatname{0x200b, "ZWSP"},  Tformatname{0x200c, "ZWNJ"},  Tformatname{0x200d, "ZWJ"},
    Tformatname{0x200e, "LRM"},   Tformatname{0x200f, "RLM"},   Tformatname{0x202a, "LRE"},
    Tformatname{0x202b, "RLE"},   Tformatname{0x202c, "PDF"},   Tformatname{0x202d, "LRO"},
    Tformatname{0x202e, "RLO"},   Tformatname{0x2060, "WJ"},    Tformatname{0x2061, "FA"},
    Tformatname{0x2062, "IT"},    Tformatname{0x2063, "IS"},    Tformatname{0x2064, "IP"},
    Tformatname{0x2066, "LRI"},   Tformatname{0x2067, "RLI"},   Tformatname{0x2068, "FSI"},
    Tformatname{0x2069, "PDI"},   Tformatname{0x206a, "ISS"},   Tformatname{0x206b, "ASS"},
    Tformatname{0x206c, "IAFS"},  Tformatname{0x206d, "AAFS"},  Tformatname{0x206e, "NADS"},
    Tformatname{0x206f, "NODS"},  Tformatname{0xfeff, "BOM"},   Tformatname{0xfff9, "IAA"},
    Tformatname{0xfffa, "IAS"},   Tformatname{0xfffb, "IAT"},
};
static_assert(std::is_sorted(formatnames.begin(), formatnames.end(),
                             [](const Tformatname &a, const Tformatname &b) { return a.character < b.character; }));

// A format character's stand-in in UTF-8: its short name between single
// guillemets, "‹RLO›", or its code point, "‹U+E0041›", where it has none.
[[nodiscard]] inline std::string formatstandin(char32_t character)
{
    const auto *found = std::lower_bound(formatnames.begin(), formatnames.end(), character,
                                         [](const Tformatname &f, char32_t c) { return f.character < c; });
    std::string name;
    if (found != formatnames.end() && found->character == character) {
        name = found->name;
    } else {
        // In capitals, at least four digits: by hand, as the C library's
        // formatted printing would bring its floating point along into the
        // page's program.
        char digits[8];
        const char *end = std::to_chars(std::begin(digits), std::end(digits), static_cast<unsigned>(character), 16).ptr;
        name = "U+" + std::string(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, 4 - (end - digits))), '0');
        for (const char *digit = digits; digit != end; ++digit)
            name += static_cast<char>(*digit >= 'a' ? *digit - 'a' + 'A' : *digit);
    }
    return "\u2039" + name + "\u203a";
}

} // namespace quotra
