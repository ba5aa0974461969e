#pragma once

#include "solver/checkedarith.h"

#include <cstdint>

// The walk as the plain loop, one turn at a time with every operation checked:
// the reference that the solver's direct walk must match exactly.
inline void turnwalk(std::int32_t &x, std::int32_t &y, std::int32_t sx, std::int32_t sy)
{
    using namespace quotra;
    for (;;) {
        const std::int32_t nx = checkedadd(x, sx);
        const std::int32_t ny = checkedadd(y, sy);
        const std::int32_t nextsum = checkedadd(checkedabs(nx), checkedabs(ny));
        const std::int32_t sum = checkedadd(checkedabs(x), checkedabs(y));
        if (!(nextsum < sum))
            return;
        x = nx;
        y = ny;
    }
}
