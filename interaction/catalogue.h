#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A language's translations, read from the translators' own file: the text of
// a gettext PO catalogue, as the build puts it into the program.

namespace quotra {

// One translation: the English text (and its context, for a text that means
// different things in different places) and the translator's text for it.
struct Tmessage {
    std::string context;
    std::string english;
    std::string translation;
};

// A text that is not a catalogue; what() names the line.
class Tcatalogueerror : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Tcatalogue {
public:
    Tcatalogue() = default;

    // Reads the PO text. As msgfmt, it keeps finished translations only: an
    // entry marked fuzzy or with an empty translation is left out (its English
    // shows), and so are the header and the obsolete entries ("#~"). Throws
    // Tcatalogueerror for anything msgfmt would refuse, and for plural forms,
    // which none of the program's texts has.
    [[nodiscard]] static Tcatalogue parse(std::string_view potext);

    // The translation of a text, or nullptr where there is none.
    [[nodiscard]] const std::string *find(std::string_view context, std::string_view english) const;

    // The header's value of a field ("Language", "Plural-Forms"), or "".
    [[nodiscard]] std::string headerfield(std::string_view name) const;

    // Sorted by context, then English.
    [[nodiscard]] const std::vector<Tmessage> &messages() const { return messages_; }

private:
    std::vector<Tmessage> messages_;
    std::string header_;
};

} // namespace quotra
