// Linux's fonts for the design: the names the windows use are fonts of another
// desktop, and fontconfig finds metric-compatible ones for them by name.

#include "desktop/platform.h"

#include "interaction/language.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>

#include <cstdio>
#include <string_view>

namespace quotra {

namespace {

// Liberation has the Latin, Greek and Cyrillic letters; Debian's Noto fonts
// draw the Chinese, Japanese and Arabic ones, each in its own language's
// forms (a Chinese and a Japanese character of one code point differ). The
// Chinese and Japanese fonts have Latin letters and digits of their own, and
// draw the whole window, as those languages' desktops do: Qt then never
// looks for a font for a letter the first one lacks, which costs more than
// the font itself. Arabic's has no Latin letters, and comes after
// Liberation.
struct Tscriptfonts {
    std::string_view language;
    const char *sansserif;
    const char *serif;
    bool first;
};
constexpr Tscriptfonts scriptfonts[] = {
    {"zh_CN", "Noto Sans CJK SC", "Noto Serif CJK SC", true},
    {"ja", "Noto Sans CJK JP", "Noto Serif CJK JP", true},
    {"ar", "Noto Sans Arabic", "Noto Naskh Arabic", false},
};

} // namespace

void installfontsubstitutes()
{
    QStringList sansserif{QStringLiteral("Liberation Sans")};
    QStringList serif{QStringLiteral("Liberation Serif")};
    bool merge = false;
    for (const Tscriptfonts &s : scriptfonts) {
        if (s.language == currentlanguage().code) {
            sansserif.insert(s.first ? 0 : 1, QString::fromLatin1(s.sansserif));
            serif.insert(s.first ? 0 : 1, QString::fromLatin1(s.serif));
            merge = !s.first;
        }
    }
    setfontmerging(merge);
    // In place of any the program had before, for another language.
    for (const QString &family : {sansseriffamily(), seriffamily(), bannerfamily()})
        QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(sansseriffamily(), sansserif);
    QFont::insertSubstitutions(seriffamily(), serif);
    QFont::insertSubstitution(bannerfamily(), QStringLiteral("Liberation Sans"));
}

void reportmissingfonts()
{
    // Qt resolves a font to an empty family when no real font file matches.
    // The program's default font is the one the main window is drawn with, so
    // resolving it loads nothing the first picture would not load anyway.
    if (!QFontInfo(QApplication::font()).family().isEmpty())
        return;
    std::fputs("quotra: no usable font found, so no text can be drawn; Quotra needs Liberation Sans and "
               "Liberation Serif (Debian package fonts-liberation2) or any font that fontconfig can find\n",
               stderr);
}

} // namespace quotra
