#pragma once

#include <QIcon>
#include <QPixmap>

namespace quotra {

enum class Tarrowdirection { up, down };

// The 20 x 10 picture of a step button: a red triangle whose left edge is drawn
// in fuchsia and right edge in purple, on a background that is transparent.
[[nodiscard]] QPixmap arrowpicture(Tarrowdirection direction);

// The picture as a step button's icon: besides the picture itself, copies
// enlarged pixel for pixel for screens of two and three device pixels to the
// pixel, so that Qt never smooths its edges there. (QIcon greys the chosen
// copy itself when the button is disabled.)
[[nodiscard]] QIcon arrowicon(Tarrowdirection direction);

} // namespace quotra
