/*
 * Decodes and encodes UTF-8 one code point at a time, and lowers letters by ranges of code points.
 * Prefixes and counts both go through the one decoder, so they agree on what a character is,
 * malformed bytes included. The decoder moves at least one byte per call, which is what ends their
 * loops.
 */
#include "interaction/utf8.h"

namespace quotra {

// The caller must pass `at` below text.size(), since the lead byte is read unchecked.
char32_t nextcharacter(std::string_view text, std::size_t &at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    ++at;
    if (lead < 0x80)
        return lead;
    // 0xc0 and 0xc1 could only begin overlong forms, and bytes above 0xf4 only values past
    // U+10FFFF, so they count as stray bytes.
    const int extra = lead >= 0xc2 && lead <= 0xdf ? 1 : lead >= 0xe0 && lead <= 0xef ? 2 : lead >= 0xf0 && lead <= 0xf4 ? 3 : 0;
    if (extra == 0 || at + static_cast<std::size_t>(extra) > text.size())
        return 0xfffd;
    // The shift leaves the lead's payload bits: 0x1f, 0x0f or 0x07 for one, two or three extra
    // bytes. For C3 A9 that gives 3, then (3 << 6) | 0x29 = 0xe9.
    char32_t u = lead & (0x3f >> extra);
    for (int i = 0; i < extra; ++i) {
        const unsigned char c = byte(at + static_cast<std::size_t>(i));
        // `at` is still just past the lead, so the next call resumes at the following byte; a cut
        // E2 82 thus yields two U+FFFD.
        if ((c & 0xc0) != 0x80)
            return 0xfffd;
        u = (u << 6) | (c & 0x3f);
    }
    // The shortest form only, and no surrogate or value beyond Unicode's.
    const char32_t least = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
    if (u < least || (u >= 0xd800 && u <= 0xdfff) || u > 0x10ffff)
        return 0xfffd;
    at += static_cast<std::size_t>(extra);
    return u;
}

// Encodes the value unchecked, so it must be a valid code point. U+20AC becomes E2 82 AC.
std::string utf8(char32_t u)
{
    std::string s;
    if (u < 0x80) {
        s += static_cast<char>(u);
    } else if (u < 0x800) {
        s += static_cast<char>(0xc0 | (u >> 6));
        s += static_cast<char>(0x80 | (u & 0x3f));
    } else if (u < 0x10000) {
        s += static_cast<char>(0xe0 | (u >> 12));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3f));
        s += static_cast<char>(0x80 | (u & 0x3f));
    } else {
        s += static_cast<char>(0xf0 | (u >> 18));
        s += static_cast<char>(0x80 | ((u >> 12) & 0x3f));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3f));
        s += static_cast<char>(0x80 | (u & 0x3f));
    }
    return s;
}

// The result views the caller's text and ends between characters, never inside a sequence.
std::string_view firstcharacters(std::string_view text, std::size_t count)
{
    std::size_t at = 0;
    for (; at < text.size() && count > 0; --count)
        (void)nextcharacter(text, at);
    return text.substr(0, at);
}

std::size_t charactercount(std::string_view text)
{
    std::size_t n = 0;
    for (std::size_t at = 0; at < text.size(); ++n)
        (void)nextcharacter(text, at);
    return n;
}

char32_t lowercase(char32_t u)
{
    // 0xd7 is the multiplication sign, not a letter.
    if ((u >= 'A' && u <= 'Z') || (u >= 0xc0 && u <= 0xde && u != 0xd7))
        return u + 0x20;
    // Must precede the pair rule below, which would turn this even code point into the dotless
    // U+0131.
    if (u == 0x130)
        return 'i';
    // Latin Extended-A pairs its capitals with the small letter after them,
    // from even code points up to U+0137 and from odd ones after U+0138.
    if ((u >= 0x100 && u <= 0x137 && u % 2 == 0) || (u >= 0x139 && u <= 0x148 && u % 2 == 1) ||
        (u >= 0x14a && u <= 0x177 && u % 2 == 0) || u == 0x179 || u == 0x17b || u == 0x17d)
        return u + 1;
    // U+03A2 is unassigned; adding 0x20 would give the final sigma.
    if ((u >= 0x391 && u <= 0x3a9 && u != 0x3a2) || (u >= 0x410 && u <= 0x42f))
        return u + 0x20;
    if (u >= 0x400 && u <= 0x40f)
        return u + 0x50;
    if (u >= 0x490 && u <= 0x4bf && u % 2 == 0) // Ukrainian Ґ and the other extended Cyrillic pairs
        return u + 1;
    return u;
}

} // namespace quotra
