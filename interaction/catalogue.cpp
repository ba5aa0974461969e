/*
 * Reads a PO text in a single pass, line by line, gathering keywords into one pending entry. A
 * blank line, a comment after a translation, the next entry's first keyword or the end of the text
 * closes that entry, which then becomes a message, becomes the header or is dropped. The messages
 * are sorted once all are read, and the lookup depends on that order for its binary search.
 * Malformed text ends the reading with an exception, so no half-read catalogue is returned.
 */
#include "interaction/catalogue.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace quotra {

namespace {

// The entry being read: each keyword's text once its line has been seen.
struct Tentry {
    // Optional, because a keyword with an empty text differs from one not seen: the header is the
    // entry whose msgid is present but "".
    std::optional<std::string> context;
    std::optional<std::string> english;
    std::optional<std::string> translation;
    bool fuzzy = false;
    std::size_t line = 0;
};

[[noreturn]] void refuse(std::size_t line, std::string_view why)
{
    throw Tcatalogueerror("line " + std::to_string(line) + ": " + std::string(why));
}

// The result is a view into s. A carriage return is dropped at the end only, which lets files with
// CRLF line ends read like those with LF.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A C string as PO writes it: "text", with backslash escapes.
std::string quoted(std::string_view s, std::size_t line)
{
    if (s.size() < 2 || s.front() != '"' || s.back() != '"')
        refuse(line, "a text must stand between double quotes");
    std::string text;
    // Runs strictly between the outer quotes, so the closing one is never taken for an unescaped
    // quote inside.
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        const char c = s[i];
        if (c == '"')
            refuse(line, "a double quote inside a text needs a backslash");
        if (c != '\\') {
            text += c;
            continue;
        }
        // The character after the backslash would be the closing quote: in "ab\" (5 characters)
        // the backslash is at 3, and 3 + 2 reaches the size.
        if (i + 2 >= s.size())
            refuse(line, "a backslash ends the text");
        switch (s[++i]) {
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        case 'r': text += '\r'; break;
        case '"': text += '"'; break;
        case '\\': text += '\\'; break;
        default: refuse(line, "an escape other than \\n, \\t, \\r, \\\" or \\\\");
        }
    }
    return text;
}

} // namespace

Tcatalogue Tcatalogue::parse(std::string_view potext)
{
    Tcatalogue catalogue;
    Tentry entry;
    // Points at the string inside the pending entry that a following line of bare quoted text
    // extends; finish must clear it when it empties the entry.
    std::string *continued = nullptr;
    bool sawheader = false;

    const auto finish = [&](std::size_t line) {
        // No keyword seen yet, as between two blank lines. The reset still matters: it drops a
        // fuzzy mark that a blank line cut off from its entry.
        if (!entry.english && !entry.translation && !entry.context) {
            entry = {};
            return;
        }
        if (!entry.english || !entry.translation)
            refuse(entry.line, "an entry needs both msgid and msgstr");
        // An empty msgid is the header only without a context, and it is kept even when marked
        // fuzzy.
        if (entry.english->empty() && !entry.context) {
            if (sawheader)
                refuse(entry.line, "a second header");
            sawheader = true;
            catalogue.header_ = *entry.translation;
        } else if (!entry.fuzzy && !entry.translation->empty()) {
            catalogue.messages_.push_back({entry.context.value_or(""), *entry.english, *entry.translation});
        }
        entry = {};
        entry.line = line;
        continued = nullptr;
    };

    std::size_t line = 0;
    // With <=, a text ending in a newline yields one last empty line; at then becomes size + 1,
    // which ends the loop.
    for (std::size_t at = 0; at <= potext.size();) {
        const std::size_t end = std::min(potext.find('\n', at), potext.size());
        const std::string_view text = trimmed(potext.substr(at, end - at));
        at = end + 1;
        ++line;
        if (text.empty()) {
            finish(line);
            continue;
        }
        if (text.front() == '#') {
            // A comment starts the next entry when it follows a translation.
            if (entry.translation)
                finish(line);
            // Marked only after finish has run, since finish resets the entry and would wipe the
            // flag meant for the next one.
            if (text.starts_with("#,") && text.find("fuzzy") != std::string_view::npos)
                entry.fuzzy = true;
            continue;
        }
        if (text.front() == '"') {
            if (!continued)
                refuse(line, "a text that continues no keyword");
            *continued += quoted(text, line);
            continue;
        }
        const std::size_t space = text.find_first_of(" \t");
        const std::string_view keyword = text.substr(0, space);
        // A keyword with nothing after it passes "" here and is refused for its missing quotes,
        // before the keyword itself is looked at.
        const std::string value = quoted(space == std::string_view::npos ? "" : trimmed(text.substr(space)), line);
        std::optional<std::string> *field = nullptr;
        // A new entry that no blank line or comment set apart.
        if ((keyword == "msgctxt" || keyword == "msgid") && entry.translation)
            finish(line);
        if (keyword == "msgctxt")
            field = &entry.context;
        else if (keyword == "msgid")
            field = &entry.english;
        else if (keyword == "msgstr")
            field = &entry.translation;
        else if (keyword == "msgid_plural" || keyword.starts_with("msgstr["))
            refuse(line, "plural forms are not used by this program");
        else
            refuse(line, "an unknown keyword");
        if (field->has_value())
            refuse(line, "a keyword twice in one entry");
        if (keyword == "msgstr" && !entry.english)
            refuse(line, "msgstr before msgid");
        if (keyword == "msgid" && entry.translation)
            refuse(line, "msgid after msgstr");
        // The entry's first msgctxt or msgid gives the line that finish reports.
        if (!entry.english && !entry.context)
            entry.line = line;
        *field = value;
        continued = &**field;
    }
    // The last entry may have no blank line after it.
    finish(line);

    auto &m = catalogue.messages_;
    const auto key = [](const Tmessage &x) { return std::tie(x.context, x.english); };
    std::sort(m.begin(), m.end(), [&](const Tmessage &a, const Tmessage &b) { return key(a) < key(b); });
    // Sorting has made equal keys neighbours, so comparing adjacent messages finds every duplicate
    // among those kept.
    const auto twice = std::adjacent_find(m.begin(), m.end(),
                                          [&](const Tmessage &a, const Tmessage &b) { return key(a) == key(b); });
    if (twice != m.end())
        throw Tcatalogueerror("the text \"" + twice->english + "\" is translated twice");
    return catalogue;
}

// The pointer leads into messages_, so it must not outlive the catalogue.
const std::string *Tcatalogue::find(std::string_view context, std::string_view english) const
{
    const auto found = std::lower_bound(messages_.begin(), messages_.end(), std::pair(context, english),
                                        [](const Tmessage &m, const std::pair<std::string_view, std::string_view> &k) {
                                            return std::pair<std::string_view, std::string_view>(m.context, m.english) < k;
                                        });
    // lower_bound gives the first message not less than the key, which may be a different one or
    // the end.
    if (found == messages_.end() || found->context != context || found->english != english)
        return nullptr;
    return &found->translation;
}

std::string Tcatalogue::headerfield(std::string_view name) const
{
    for (std::size_t at = 0; at < header_.size();) {
        const std::size_t end = std::min(header_.find('\n', at), header_.size());
        const std::string_view field = std::string_view(header_).substr(at, end - at);
        at = end + 1;
        // The colon must follow the name directly, so "Plural" does not match "Plural-Forms: ...";
        // the size test keeps that index in range.
        if (field.size() > name.size() && field.starts_with(name) && field[name.size()] == ':')
            return std::string(trimmed(field.substr(name.size() + 1)));
    }
    return {};
}

} // namespace quotra
