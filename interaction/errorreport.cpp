/*
 * Turns the errors that end an action into the text of a report box, and the program file's path
 * into the box's caption. A rejected input is walked code point by code point: visiblestandin,
 * with the help of isformatcharacter, replaces what cannot be seen, and isrighttoleft decides
 * whether the result is isolated before the message is built around it. Both classifiers run one
 * binary search over constant range tables, and nothing is kept between calls.
 */
#include "interaction/errorreport.h"

#include "interaction/formatnames.h"
#include "interaction/utf8.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quotra {

namespace {

using Trange = std::pair<char32_t, char32_t>;

// Unicode's category Cf, the invisible format characters.
constexpr std::array<Trange, 21> formatcharacters{{
    {0x00ad, 0x00ad},   {0x0600, 0x0605},   {0x061c, 0x061c},   {0x06dd, 0x06dd},   {0x070f, 0x070f},
    {0x0890, 0x0891},   {0x08e2, 0x08e2},   {0x180e, 0x180e},   {0x200b, 0x200f},   {0x202a, 0x202e},
    {0x2060, 0x2064},   {0x2066, 0x206f},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0x110bd, 0x110bd},
    {0x110cd, 0x110cd}, {0x13430, 0x13438}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0001, 0xe0001},
    {0xe0020, 0xe007f},
}};

// The characters of the bidirectional classes R and AL: strong right-to-left
// letters, and the code points kept for more of them.
constexpr std::array<Trange, 54> righttoleft{{
    {0x0590, 0x0590},   {0x05be, 0x05be},   {0x05c0, 0x05c0},   {0x05c3, 0x05c3},   {0x05c6, 0x05c6},
    {0x05c8, 0x05ff},   {0x0608, 0x0608},   {0x060b, 0x060b},   {0x060d, 0x060d},   {0x061b, 0x064a},
    {0x066d, 0x066f},   {0x0671, 0x06d5},   {0x06e5, 0x06e6},   {0x06ee, 0x06ef},   {0x06fa, 0x0710},
    {0x0712, 0x072f},   {0x074b, 0x07a5},   {0x07b1, 0x07ea},   {0x07f4, 0x07f5},   {0x07fa, 0x07fc},
    {0x07fe, 0x0815},   {0x081a, 0x081a},   {0x0824, 0x0824},   {0x0828, 0x0828},   {0x082e, 0x0858},
    {0x085c, 0x088f},   {0x0892, 0x0897},   {0x08a0, 0x08c9},   {0x200f, 0x200f},   {0xfb1d, 0xfb1d},
    {0xfb1f, 0xfb28},   {0xfb2a, 0xfd3d},   {0xfd50, 0xfdce},   {0xfdf0, 0xfdfc},   {0xfe70, 0xfefe},
    {0x10800, 0x1091e}, {0x10920, 0x10a00}, {0x10a04, 0x10a04}, {0x10a07, 0x10a0b}, {0x10a10, 0x10a37},
    {0x10a3b, 0x10a3e}, {0x10a40, 0x10ae4}, {0x10ae7, 0x10b38}, {0x10b40, 0x10d23}, {0x10d28, 0x10d2f},
    {0x10d3a, 0x10e5f}, {0x10e7f, 0x10eaa}, {0x10ead, 0x10f45}, {0x10f51, 0x10f81}, {0x10f86, 0x10fff},
    {0x1e800, 0x1e8cf}, {0x1e8d7, 0x1e943}, {0x1e94b, 0x1eeef}, {0x1eef2, 0x1efff},
}};

// The ranges must be sorted and must not overlap, because only the last range that starts at or
// before u is tested. For U+0603 that is 0600 to 0605, a hit; U+0606 lands on the same range and
// misses. Below the first range there is no predecessor to look at, so begin() has to be ruled out
// first.
template <std::size_t N>
bool within(const std::array<Trange, N> &ranges, char32_t u)
{
    const auto found = std::upper_bound(ranges.begin(), ranges.end(), u,
                                        [](char32_t c, const Trange &r) { return c < r.first; });
    return found != ranges.begin() && u <= std::prev(found)->second;
}

// A capital letter of ASCII or Latin-1 in lower case; every other character
// as it is.
char32_t lowered(char32_t u)
{
    // U+00D7 is the multiplication sign, which adding 0x20 would turn into the division sign.
    if ((u >= 'A' && u <= 'Z') || (u >= 0xc0 && u <= 0xde && u != 0xd7))
        return u + 0x20;
    return u;
}

} // namespace

bool isformatcharacter(char32_t character)
{
    return within(formatcharacters, character);
}

bool isrighttoleft(char32_t character)
{
    return within(righttoleft, character);
}

std::string errorreporttext(std::string_view message)
{
    std::string text(message);
    // The cast matters where char is signed: the last byte of a non-ASCII UTF-8 character would be
    // negative there and get no full stop.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

std::string programtitle(std::string_view programfile)
{
    const std::size_t slash = programfile.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? programfile : programfile.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    std::string title;
    for (std::size_t at = 0; at < name.size();) {
        const char32_t u = nextcharacter(name, at);
        // Only the first character finds the title still empty, so "/bin/ABC.x" becomes "Abc".
        title += utf8(title.empty() ? u : lowered(u));
    }
    return title;
}

std::string visiblestandin(char32_t character)
{
    if (character < 0x20)
        return utf8(0x2400 + character); // the control pictures: NUL is U+2400
    if (character == 0x7f)
        return utf8(0x2421);
    if (character >= 0x80 && character < 0xa0)
        return utf8(0xfffd); // C1 controls have no pictures
    if (isformatcharacter(character))
        return formatstandin(character);
    // An empty result tells conversionreporttext to show the character itself.
    return {};
}

std::string conversionreporttext(const Tconversionerror &error)
{
    const std::string &input = error.input();
    std::string shown;
    bool canturn = false;
    for (std::size_t at = 0; at < input.size();) {
        const char32_t u = nextcharacter(input, at);
        const std::string standin = visiblestandin(u);
        // A direction mark is shown by its name, so it cannot turn the sentence.
        canturn = canturn || (standin.empty() && isrighttoleft(u));
        shown += standin.empty() ? utf8(u) : standin;
    }
    if (canturn)
        shown = "\u2068" + shown + "\u2069"; // first strong isolate .. pop directional isolate
    return Tconversionerror::messagefor(shown);
}

} // namespace quotra
