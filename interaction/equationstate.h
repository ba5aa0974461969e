#pragma once

#include <cstdint>

namespace quotra {

// What the main window knows about the equation between two events.
struct Tequationstate {
    // The values last converted from the input fields.
    std::int32_t A = 0;
    std::int32_t B = 0;
    std::int32_t C = 0;
    // The solution on display and the step to the next one (dx = B, dy = -A).
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    // Set only when a solution is put on display, cleared only by an edit.
    bool solutionshown = false;
};

} // namespace quotra
