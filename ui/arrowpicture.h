#pragma once

#include <QIcon>
#include <QPixmap>

namespace quotra {

enum class Tarrowdirection { up, down };

// The 20 x 10 picture of a step button: a red triangle whose left edge is drawn
// in fuchsia and right edge in purple, on a background that is transparent.
[[nodiscard]] QPixmap arrowpicture(Tarrowdirection direction);

// The picture as a step button's icon, enlarged pixel for pixel to the size
// of the screen's device pixels whatever their ratio (1.25, 1.5, 2, ...), so
// that its edges are never smoothed; greyed by the style when the button is
// disabled.
[[nodiscard]] QIcon arrowicon(Tarrowdirection direction);

} // namespace quotra
