#pragma once

#include "interaction/colour.h"
#include "interaction/design.h"

#include <vector>

namespace quotra {

enum class Tarrowdirection { up, down };

// "next" shows the arrow up, "previous" the arrow down.
[[nodiscard]] constexpr Tarrowdirection arrowof(Tcontrol stepbutton)
{
    return stepbutton == Tcontrol::upbtn ? Tarrowdirection::up : Tarrowdirection::down;
}

// The picture of a step button, 20 x 10 pixels: a red triangle whose left
// edge is fuchsia and right edge purple, on a transparent background, as runs
// of pixels of one colour along a row.
inline constexpr int arrowwidth = 20;
inline constexpr int arrowheight = 10;

struct Tarrowrun {
    int left;
    int top;
    int width;
    Tcolour colour;
};

[[nodiscard]] std::vector<Tarrowrun> arrowpicture(Tarrowdirection direction);

} // namespace quotra
