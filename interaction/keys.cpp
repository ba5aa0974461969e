/*
 * Reduces a key press to the one character the key filter reads, and cuts an edit down to a
 * field's character limit. The cut finds the new run by comparing old and new text byte by byte,
 * then moves its bounds back to whole UTF-8 characters. Neither function keeps anything between
 * calls.
 */
#include "interaction/keys.h"

#include "interaction/utf8.h"

#include <algorithm>

namespace quotra {

char typedcharacter(const Tkeypress &key)
{
    // Tested before the named keys and the typed text, so Ctrl+M gives 13, the same as Enter.
    if (key.ctrl && key.letter >= 'a' && key.letter <= 'z')
        return static_cast<char>(key.letter - 'a' + 1);
    switch (key.named) {
    case Tnamedkey::enter:
        return '\r';
    case Tnamedkey::backspace:
        return '\b';
    case Tnamedkey::escape:
        return '\x1b';
    case Tnamedkey::tab:
    case Tnamedkey::del:
        return 0;
    case Tnamedkey::none:
        break;
    }
    return key.character == 0 ? 0 : eightbit(key.character);
}

namespace {

bool continuation(std::string_view s, std::size_t at)
{
    return at < s.size() && (static_cast<unsigned char>(s[at]) & 0xc0) == 0x80;
}

} // namespace

std::string limitededit(std::string_view before, std::string_view after, std::size_t limit, std::size_t &kept)
{
    const std::size_t length = charactercount(after);
    if (length <= limit || length <= charactercount(before)) {
        kept = after.size();
        return std::string(after);
    }
    // The common prefix and suffix, never ending inside a character.
    const std::size_t shorter = std::min(after.size(), before.size());
    std::size_t prefix = 0;
    while (prefix < shorter && after[prefix] == before[prefix])
        ++prefix;
    // Different characters can share leading bytes, as "é" and "è" do, so the match may have
    // stopped inside one.
    while (prefix > 0 && continuation(after, prefix))
        --prefix;
    std::size_t suffix = 0;
    // Without the bound, going from "11" to "111" would count the same old bytes in both prefix
    // and suffix, and the length of the inserted run would wrap below zero.
    while (suffix < shorter - prefix && after[after.size() - 1 - suffix] == before[before.size() - 1 - suffix])
        ++suffix;
    while (suffix > 0 && continuation(after, after.size() - suffix))
        --suffix;
    const std::string_view head = after.substr(0, prefix);
    const std::string_view tail = after.substr(after.size() - suffix);
    const std::string_view inserted = after.substr(prefix, after.size() - prefix - suffix);
    const std::size_t others = charactercount(head) + charactercount(tail);
    // With a limit of 6, "12345" edited to "12abc345" has 5 other characters and room for 1: the
    // result is "12a345" and kept is 3.
    const std::size_t room = limit > others ? limit - others : 0;
    const std::string_view fits = firstcharacters(inserted, room);
    kept = prefix + fits.size();
    return std::string(head) + std::string(fits) + std::string(tail);
}

} // namespace quotra
