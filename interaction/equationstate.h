#pragma once

#include "solver/solveequation.h"

#include <cstdint>

namespace quotra {

// What the main window knows about the equation between two events. Its
// solution (x, y, dx, dy) is the one on display.
struct Tequationstate : Tsolution {
    // The values last converted from the input fields.
    std::int32_t A = 0;
    std::int32_t B = 0;
    std::int32_t C = 0;
    // Set only when a solution is put on display, cleared only by an edit.
    bool solutionshown = false;
};

} // namespace quotra
