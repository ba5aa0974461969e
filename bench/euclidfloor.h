#pragma once

#include <cstdint>
#include <cstdlib>
#include <initializer_list>

// The floor the solver is measured against: a plain extended Euclid with no
// checks, which picks the smallest |x| + |y| in closed form. It decides the same
// equations but is not bound to the solver's order of operations, its overflow
// reports or its tie choice. Its remainders are divided in 32 bits, as the
// solver's are: a 64-bit division costs two to three times a 32-bit one on some
// processors and the same on others, and a floor dividing in 64 bits made the
// ratio a measure of the processor's divider (the floor's time jumped from 30
// to 50 ns between machines while the solver's stayed). Everything else is in
// 64 bits, where nothing can overflow.
struct Tfloorresult {
    int outcome = 0; // 0 solved, 1 reduced, 2 no solution
    std::int64_t x = 0, y = 0;
};

// A and B are never -2147483648 here, so r0 / r1 cannot overflow.
inline Tfloorresult euclidfloor(std::int32_t a, std::int32_t b, std::int64_t C)
{
    const std::int64_t A = a, B = b;
    std::int32_t r0 = a, r1 = b;
    std::int64_t s0 = 1, s1 = 0, t0 = 0, t1 = 1;
    while (r1 != 0) {
        const std::int32_t q = r0 / r1;
        const std::int32_t r = r0 % r1;
        const std::int64_t s = s0 - q * s1, t = t0 - q * t1;
        r0 = r1, r1 = r, s0 = s1, s1 = s, t0 = t1, t1 = t;
    }
    const std::int64_t g = std::abs(r0);
    if (C % g != 0)
        return {2, 0, 0};
    if (g != 1)
        return {1, 0, 0};
    const std::int64_t sign = r0 < 0 ? -1 : 1;
    const std::int64_t x0 = s0 * sign * C, y0 = t0 * sign * C;
    // |x0 + kB| + |y0 - kA| is convex in k with corners at -x0/B and y0/A.
    Tfloorresult best{0, x0, y0};
    std::int64_t bestsum = std::abs(x0) + std::abs(y0);
    for (const std::int64_t corner : {-x0 / B, y0 / A}) {
        for (const std::int64_t k : {corner - 1, corner, corner + 1}) {
            const std::int64_t x = x0 + k * B, y = y0 - k * A;
            if (std::abs(x) + std::abs(y) < bestsum) {
                bestsum = std::abs(x) + std::abs(y);
                best = {0, x, y};
            }
        }
    }
    return best;
}
