#pragma once

#include "interaction/design.h"

#include <QFont>
#include <QString>

// The windows name their fonts as the original design did; each platform maps
// those names to fonts it has with the same metrics (desktop/platform.h), so
// the names stay and the sizes fit.

namespace quotra {

// The design's font names: the windows' captions and fields, the help text,
// and the banner across the main window.
[[nodiscard]] inline QString sansseriffamily() { return QStringLiteral("MS Sans Serif"); }
[[nodiscard]] inline QString seriffamily() { return QStringLiteral("MS Serif"); }
[[nodiscard]] inline QString bannerfamily() { return QStringLiteral("arial"); }

// The family a design name is drawn with: itself, or the first of its
// substitutes that is installed; the name itself when none is.
[[nodiscard]] QString installedfamily(const QString &family);

// The families a design name is drawn with, in order: the installed family,
// then the installed substitutes after it, which draw the letters it lacks
// (the Chinese, Japanese and Arabic fonts the platform names for them).
[[nodiscard]] QStringList installedfamilies(const QString &family);

// Whether the program's own texts may take a letter from a font beyond their
// families, as Qt does by default. Each platform says (desktop/platform.h):
// only where the families lack letters of the language; without it Qt
// searches for no fallback fonts, which costs more than the fonts
// themselves. The fields merge always: a user may paste any letter.
void setfontmerging(bool merge);
[[nodiscard]] bool fontmerging();

// A font whose character height is `pixels`, independent of the screen's dpi.
[[nodiscard]] QFont pixelfont(const QString &family, int pixels, bool bold = false, bool italic = false);

// A font of the design, in the family this platform draws its face with.
[[nodiscard]] QFont qfont(const Tfont &font);

// The font both windows are drawn with, and the program's default: the sans
// serif at 13 pixels.
[[nodiscard]] QFont windowfont();

} // namespace quotra
