#include "interaction/arrowpicture.h"

namespace quotra {

std::vector<Tarrowrun> arrowpicture(Tarrowdirection direction)
{
    // Eight rows from the tip to the base, one pixel of background all round:
    // row r spans the columns 9 - r .. 10 + r, outlined left and right.
    constexpr int rows = 8;
    std::vector<Tarrowrun> runs;
    for (int r = 0; r < rows; ++r) {
        const int y = direction == Tarrowdirection::up ? 1 + r : arrowheight - 2 - r;
        const int left = 9 - r;
        const int right = 10 + r;
        if (right - left > 1)
            runs.push_back({left + 1, y, right - left - 1, clRed});
        runs.push_back({left, y, 1, clFuchsia});
        runs.push_back({right, y, 1, clPurple});
    }
    return runs;
}

} // namespace quotra
