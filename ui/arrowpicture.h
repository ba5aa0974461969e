#pragma once

#include <QPixmap>

namespace quotra {

enum class Tarrowdirection { up, down };

// The 20 x 10 picture of a step button: a red triangle whose left edge is drawn
// in fuchsia and right edge in purple, on a background that is transparent.
[[nodiscard]] QPixmap arrowpicture(Tarrowdirection direction);

} // namespace quotra
