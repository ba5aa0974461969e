/*
 * Holds the one language and catalogue in use for the whole program, and looks its texts up there.
 * At start, chooselanguage picks an entry of the language table from the user's tags, and
 * setlanguage stores it with its catalogue; until then the texts are English. Lookups fall back to
 * the English text they were given, so a gap in a catalogue still shows something readable.
 */
#include "interaction/language.h"

#include <algorithm>
#include <utility>

namespace quotra {

namespace {

struct Tcurrent {
    const Tlanguage *language = &languages[0];
    Tcatalogue catalogue;
};

Tcurrent &current()
{
    static Tcurrent c;
    return c;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A tag's subtags in lower case, its codeset and modifier gone:
// "zh_Hant.UTF-8" is {"zh", "hant"}.
std::array<std::string, 3> subtags(std::string_view tag)
{
    tag = tag.substr(0, tag.find_first_of(".@"));
    std::array<std::string, 3> parts;
    std::size_t n = 0;
    for (const char c : tag) {
        if (c == '-' || c == '_') {
            // A fourth subtag would be written past the array, so the rest of the tag is dropped
            // here.
            if (++n == parts.size())
                break;
        } else {
            parts[n] += lower(c);
        }
    }
    return parts;
}

bool traditionalchinese(const std::array<std::string, 3> &parts)
{
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i] == "hant" || parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo")
            return true;
    }
    return false;
}

} // namespace

const Tlanguage *languageof(std::string_view code)
{
    for (const Tlanguage &l : languages) {
        if (l.code == code)
            return &l;
    }
    return nullptr;
}

const Tlanguage &chooselanguage(std::span<const std::string> wanted)
{
    for (const std::string &tag : wanted) {
        const auto parts = subtags(tag);
        const std::string &language = parts[0];
        if (language == "c" || language == "posix" || language == "en")
            return languages[0];
        // Moves on rather than settling for English: "zh-TW" followed by "ja" gives Japanese.
        if (language == "zh" && traditionalchinese(parts))
            continue;
        for (const Tlanguage &l : languages) {
            // Both sides are cut to their first subtag, so "pt-PT" finds the entry "pt_BR".
            if (subtags(l.code)[0] == language)
                return l;
        }
    }
    return languages[0];
}

void setlanguage(const Tlanguage &language, Tcatalogue catalogue)
{
    // Only the address is kept, so the language must outlive its use, as the entries of the table
    // do.
    current().language = &language;
    current().catalogue = std::move(catalogue);
}

const Tlanguage &currentlanguage()
{
    return *current().language;
}

std::string_view translated(std::string_view english)
{
    return translated({}, english);
}

std::string_view translated(std::string_view context, std::string_view english)
{
    const std::string *found = current().catalogue.find(context, english);
    // The fallback is the caller's own view, so the English text must live as long as the result
    // is used.
    return found ? std::string_view(*found) : english;
}

std::string translatedwith(std::string_view english, std::string_view argument)
{
    const std::string_view pattern = translated(english);
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        const std::size_t mark = std::min(pattern.find("%s", at), pattern.size());
        text.append(pattern.substr(at, mark - at));
        if (mark < pattern.size())
            text.append(argument);
        // Scanning goes on in the pattern, not in the text built so far, so a "%s" inside the
        // argument is left as it is. After the last piece mark is the pattern's size, and the step
        // past it ends the loop.
        at = mark + 2;
    }
    return text;
}

} // namespace quotra
