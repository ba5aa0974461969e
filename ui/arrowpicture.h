#pragma once

#include "interaction/arrowpicture.h"

#include <QIcon>
#include <QPixmap>

namespace quotra {

// The step button's picture (interaction/arrowpicture.h) at its own size.
[[nodiscard]] QPixmap arrowpixmap(Tarrowdirection direction);

// The picture as a step button's icon, enlarged pixel for pixel to the size
// of the screen's device pixels whatever their ratio (1.25, 1.5, 2, ...), so
// that its edges are never smoothed; greyed by the style when the button is
// disabled.
[[nodiscard]] QIcon arrowicon(Tarrowdirection direction);

} // namespace quotra
