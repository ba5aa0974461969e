#include "ui/fonts.h"

#include <QFontInfo>

#include <cstdio>

namespace quotra {

void installfontsubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("arial"), QStringLiteral("Liberation Sans"));
}

void reportmissingfonts()
{
    // Qt resolves a font to an empty family when no real font file matches.
    if (!QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family().isEmpty())
        return;
    std::fputs("quotra: no usable font found, so no text can be drawn; Quotra needs Liberation Sans and "
               "Liberation Serif (Debian package fonts-liberation2) or any font that fontconfig can find\n",
               stderr);
}

QFont pixelfont(const QString &family, int pixels, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace quotra
