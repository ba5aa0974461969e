// Linux's fonts for the design: the names the windows use are fonts of another
// desktop, and fontconfig finds metric-compatible ones for them by name.

#include "desktop/platform.h"

#include "ui/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>

#include <cstdio>

namespace quotra {

void installfontsubstitutes()
{
    QFont::insertSubstitution(sansseriffamily(), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(seriffamily(), QStringLiteral("Liberation Serif"));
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
