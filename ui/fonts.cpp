#include "ui/fonts.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>
#include <iterator>

namespace quotra {

namespace {

// Whether a family of this very name is installed. QFontDatabase::hasFamily()
// first has fontconfig resolve a name it does not know through its aliases,
// which costs a millisecond for each design name the windows use.
bool installed(const QString &family)
{
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.begin(), families.end(), [&family](const QString &name) {
        // Qt names a family that several foundries make "Family [Foundry]".
        return name.compare(family, Qt::CaseInsensitive) == 0 ||
               (name.startsWith(family, Qt::CaseInsensitive) && name.mid(family.size()).startsWith(QLatin1String(" [")));
    });
}

} // namespace

// Asking for the installed family at once spares fontconfig a search and a
// fallback list for a name it does not have, for every size; each name is
// looked up once for its substitutes, which follow the language.
QStringList installedfamilies(const QString &family)
{
    static QHash<QString, QStringList> resolved;
    const QStringList substitutes = QFont::substitutes(family);
    const QString key = family + QLatin1Char('\n') + substitutes.join(QLatin1Char('\n'));
    const auto found = resolved.constFind(key);
    if (found != resolved.constEnd())
        return *found;
    // The name itself where it is installed, else its first installed
    // substitute; then the installed substitutes after that one.
    auto rest = substitutes.begin();
    QStringList use{family};
    if (!installed(family)) {
        rest = std::find_if(substitutes.begin(), substitutes.end(), installed);
        if (rest != substitutes.end())
            use = QStringList{*rest++};
    }
    std::copy_if(rest, substitutes.end(), std::back_inserter(use), installed);
    resolved.insert(key, use);
    return use;
}

QString installedfamily(const QString &family)
{
    return installedfamilies(family).constFirst();
}

namespace {
bool merging = true;
} // namespace

void setfontmerging(bool merge)
{
    merging = merge;
}

bool fontmerging()
{
    return merging;
}

QFont pixelfont(const QString &family, int pixels, bool bold, bool italic)
{
    QFont font;
    font.setFamilies(installedfamilies(family));
    // Always set, so that a widget's font never inherits its window's.
    font.setStyleStrategy(merging ? QFont::PreferDefault : QFont::NoFontMerging);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont qfont(const Tfont &font)
{
    const QString family = font.face == Tfontface::serif    ? seriffamily()
                           : font.face == Tfontface::banner ? bannerfamily()
                                                             : sansseriffamily();
    return pixelfont(family, font.pixels, font.bold, font.italic);
}

QFont windowfont()
{
    return qfont(designfont::window);
}

} // namespace quotra
