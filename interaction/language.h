#pragma once

#include "interaction/catalogue.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

// The languages the program speaks, and the one it speaks now. English is
// the program's own: its texts are written in English in the tables that
// hold them, and each other language translates them through its catalogue.
// The view chooses the language once, at start, from the user's (the
// system's or the browser's) and hands in that language's catalogue.

namespace quotra {

struct Tlanguage {
    // As its catalogue is named (po/<code>.po): a language, and a region or
    // script where the language has more than one written form.
    std::string_view code;
    // The language's name in itself, for the choice of language.
    std::string_view name;
    // Its BCP 47 tag, for the page's lang attribute and the desktop's locale.
    std::string_view tag;
    bool righttoleft = false;
};

inline constexpr std::array<Tlanguage, 13> languages{{
    {"en", "English", "en"},
    {"de", "Deutsch", "de"},
    {"fr", "Français", "fr"},
    {"es", "Español", "es"},
    {"pt_BR", "Português (Brasil)", "pt-BR"},
    {"it", "Italiano", "it"},
    {"pl", "Polski", "pl"},
    {"ru", "Русский", "ru"},
    {"uk", "Українська", "uk"},
    {"tr", "Türkçe", "tr"},
    {"zh_CN", "简体中文", "zh-CN"},
    {"ja", "日本語", "ja"},
    {"ar", "العربية", "ar", true},
}};

// The language of a code, or nullptr for one the program does not speak.
[[nodiscard]] const Tlanguage *languageof(std::string_view code);

// The first of the user's languages, most wanted first, that the program
// speaks, or English. Each is a BCP 47 tag ("pt-BR", "zh-Hans-CN") or a
// POSIX locale name ("pt_BR.UTF-8", "de_DE@euro"). A language is matched
// whatever its region, except Chinese, whose traditional script (Taiwan,
// Hong Kong, Macao, "Hant") is not the simplified one the program has.
// English, "C" and "POSIX" choose English there and then; a language the
// program does not speak gives way to the next one, and English is left
// when none is.
[[nodiscard]] const Tlanguage &chooselanguage(std::span<const std::string> wanted);

// From now on the texts are in `language`, with the translations of
// `catalogue`; English needs none.
void setlanguage(const Tlanguage &language, Tcatalogue catalogue = {});
[[nodiscard]] const Tlanguage &currentlanguage();

// A text of the program in the current language: its translation, or the
// English text itself where the catalogue has none.
[[nodiscard]] std::string_view translated(std::string_view english);
[[nodiscard]] std::string_view translated(std::string_view context, std::string_view english);

// A translated text with "%s" in it, the argument put in each of its places.
[[nodiscard]] std::string translatedwith(std::string_view english, std::string_view argument);

} // namespace quotra
