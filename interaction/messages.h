#pragma once

#include <string_view>
#include <vector>

// Every text of the program that a translator translates, gathered from the
// tables that hold them, each with what the translator needs to know of it.
// The template of the catalogues (po/quotra.pot) is written from this, and
// the catalogues' check reads it to know what each must hold.

namespace quotra {

// The context of the step buttons' mnemonics: they have arrows and no
// caption, so their letters are texts of their own.
inline constexpr std::string_view keycontext = "key";

// The conversion error's text; "%s" stands for the user's text.
inline constexpr std::string_view conversionmessage = "'%s' is not a valid integer value";
// What a screen reader says of the main window; "%s" stands for the banner,
// "A x + B y = C", both times.
inline constexpr std::string_view mainwindowmessage = "Solves %s for integers x and y. The banner reads: %s.";

enum class Twhere {
    mainwindow, // a caption, a message or a mnemonic of the main window
    infowindow, // the help window and its text
    report,     // the error report
};

struct Ttranslatable {
    std::string_view context;
    std::string_view english;
    std::string_view note; // for the translator
    Twhere where;
};

[[nodiscard]] std::vector<Ttranslatable> translatabletexts();

} // namespace quotra
