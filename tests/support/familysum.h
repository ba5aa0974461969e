#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

// Facts about the family of solutions x + kB, y - kA, computed in 64 bits and
// independently of the solver's walk.

inline std::int64_t floordiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

inline std::int64_t familysum(std::int64_t x, std::int64_t y, std::int64_t A, std::int64_t B, std::int64_t k)
{
    return std::abs(x + k * B) + std::abs(y - k * A);
}

// |x + kB| + |y - kA| is convex and piecewise linear in k with its corners at
// k = -x/B and k = y/A, so its minimum over the integers lies at an integer
// next to one of them.
inline std::int64_t smallestfamilysum(std::int64_t x, std::int64_t y, std::int64_t A, std::int64_t B)
{
    std::int64_t best = familysum(x, y, A, B, 0);
    for (const std::int64_t corner : {floordiv(-x, B), floordiv(y, A)})
        for (const std::int64_t k : {corner, corner + 1})
            best = std::min(best, familysum(x, y, A, B, k));
    return best;
}
