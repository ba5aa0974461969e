#include "ui/standins.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <string_view>

namespace quotra {

namespace {

struct Tformatname {
    char32_t character;
    std::string_view name;
};

// The format characters people meet in pasted text, by the abbreviations
// Unicode's own charts give them; sorted by code point.
constexpr std::array formatnames{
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

QString formatstandin(char32_t character)
{
    const auto *found = std::lower_bound(formatnames.begin(), formatnames.end(), character,
                                         [](const Tformatname &f, char32_t c) { return f.character < c; });
    const QString name = found != formatnames.end() && found->character == character
                             ? QString::fromLatin1(found->name.data(), static_cast<qsizetype>(found->name.size()))
                             : QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QLatin1Char('0')).toUpper();
    return QChar(0x2039) + name + QChar(0x203a);
}

} // namespace

QString visiblestandin(char32_t character)
{
    if (character < 0x20)
        return QChar(char16_t(0x2400 + character)); // the control pictures: NUL is U+2400
    if (character == 0x7f)
        return QChar(char16_t(0x2421));
    if (character >= 0x80 && character < 0xa0)
        return QChar(QChar::ReplacementCharacter); // C1 controls have no pictures
    if (QChar::category(character) == QChar::Other_Format)
        return formatstandin(character);
    return {};
}

} // namespace quotra
