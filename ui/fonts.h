#pragma once

#include <QFont>
#include <QString>

// The windows name their fonts as the original design did ("MS Sans Serif",
// "MS Serif", "arial"). installfontsubstitutes() maps those names to the
// metric-compatible Liberation fonts, so the names stay and the sizes fit.

namespace quotra {

void installfontsubstitutes();

// With no font that fontconfig can find, every letter would be drawn as an
// empty box; this says so in one line on standard error, naming the fonts the
// windows need and the package that brings them. After nameapplication(): it
// resolves the program's default font, which the main window is drawn with.
void reportmissingfonts();

// A font whose character height is `pixels`, independent of the screen's dpi.
[[nodiscard]] QFont pixelfont(const QString &family, int pixels, bool bold = false, bool italic = false);

// The font both windows are drawn with, and the program's default:
// "MS Sans Serif", 13 pixels.
[[nodiscard]] QFont windowfont();

} // namespace quotra
