#include "solver/familywalk.h"

#include "solver/checkedarith.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>

namespace quotra {

namespace {

using int64 = std::int64_t;

bool fits(int64 v)
{
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// The first t >= 0 from which |v + t s| no longer falls.
int64 turnsuntilrising(int64 v, int64 s)
{
    if (s > 0 && v < 0)
        return (-v + s - 1) / s;
    if (s < 0 && v > 0)
        return (v - s - 1) / -s;
    return 0;
}

} // namespace

// All arithmetic here is in 64 bits, where none of it can overflow: the inputs
// are 32-bit and no t beyond about 2^31 is ever looked at.
void walkdown(std::int32_t &x, std::int32_t &y, std::int32_t sx, std::int32_t sy)
{
    const int64 X = x, Y = y, SX = sx, SY = sy;
    const auto sum = [&](int64 t) { return std::abs(X + t * SX) + std::abs(Y + t * SY); };
    // The loop's test after t turns fails when the next step does not lower the sum.
    const auto stops = [&](int64 t) { return sum(t + 1) >= sum(t); };

    // The sum is convex in t, so its steps only grow: the loop stops at the
    // first t where the test fails, and fails at the latest once both terms
    // rise, where every step adds |sx| + |sy| > 0.
    const int64 last = std::max(turnsuntilrising(X, SX), turnsuntilrising(Y, SY));
    int64 turns = 0;
    if (!stops(0)) {
        int64 low = 0; // the test still passes here
        int64 high = 1;
        while (!stops(high)) { // gallop, then halve
            low = high;
            high = std::min(last, 2 * high);
        }
        while (high - low > 1) {
            const int64 mid = low + (high - low) / 2;
            (stops(mid) ? high : low) = mid;
        }
        turns = high;
    }

    // Each value the loop checks is linear or convex in t, so it is largest in
    // magnitude at the first or the last test: if any test of the loop would
    // overflow, one of these two does.
    for (const int64 t : {int64{0}, turns}) {
        const int64 cx = X + t * SX, cy = Y + t * SY;
        const int64 nx = cx + SX, ny = cy + SY;
        for (const int64 v : {nx, ny, std::abs(nx), std::abs(ny), std::abs(nx) + std::abs(ny), cx, cy, std::abs(cx),
                              std::abs(cy), std::abs(cx) + std::abs(cy)}) {
            if (!fits(v))
                throw Tintegeroverflow();
        }
    }
    x = static_cast<std::int32_t>(X + turns * SX);
    y = static_cast<std::int32_t>(Y + turns * SY);
}

} // namespace quotra
