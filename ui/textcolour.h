#pragma once

#include "interaction/colour.h"

#include <QColor>

namespace quotra {

// Whether the windows draw their texts in the stronger shades of their
// colours, because the desktop asks for more contrast (a high-contrast
// theme). Chosen once at start-up, before any window is made; the design's
// own colours otherwise.
void choosestrongertexts(bool stronger);

// A text's colour as the windows draw it: the design's, or its stronger
// shade when those were chosen. (Pictures keep the design's colours.)
[[nodiscard]] QColor qtextcolour(Tcolour colour);

} // namespace quotra
