#pragma once

#include <QFont>
#include <QString>

// The windows name their fonts as the original design did ("MS Sans Serif",
// "MS Serif", "arial"). installfontsubstitutes() maps those names to the
// metric-compatible Liberation fonts, so the names stay and the sizes fit.

namespace quotra {

void installfontsubstitutes();

// A font whose character height is `pixels`, independent of the screen's dpi.
[[nodiscard]] QFont pixelfont(const QString &family, int pixels, bool bold = false, bool italic = false);

} // namespace quotra
