#include "solver/familywalk.h"

#include "solver/checkedarith.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <utility>

namespace quotra {

namespace {

using int64 = std::int64_t;

bool fits(int64 v)
{
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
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

    // Each term |v + t s| falls by |s| per turn while it approaches zero, rises by
    // |s| once past it, and does something in between on the one turn that
    // crosses it, turn k = floor(|v| / |s|). So the change of the sum per turn is
    // constant but for those crossing turns, never falls (the sum is convex), and
    // is positive once both terms are past zero. The loop stops at the first
    // turn where the change is not negative, and that is found among the turns
    // where the change can take a new value: 0, and k and k + 1 for each term
    // that approaches zero.
    int64 turns = 0;
    if (!stops(0)) { // most walks have nothing to do
        std::array<int64, 4> candidates{};
        std::size_t count = 0;
        for (const auto &[v, s] : {std::pair{X, SX}, std::pair{Y, SY}}) {
            if (v != 0 && s != 0 && (v > 0) != (s > 0)) {
                // Both magnitudes fit in 32 unsigned bits, and a 32-bit division
                // is the cheaper one on many processors.
                const int64 k = static_cast<std::uint32_t>(std::abs(v)) / static_cast<std::uint32_t>(std::abs(s));
                candidates[count++] = k;
                candidates[count++] = k + 1;
            }
        }
        // The test fails from some turn on and passes before it, so the first
        // candidate where it fails is the smallest such candidate.
        turns = std::numeric_limits<int64>::max();
        for (std::size_t i = 0; i < count; ++i) {
            if (candidates[i] < turns && stops(candidates[i]))
                turns = candidates[i];
        }
    }

    // Each value the loop checks is linear or convex in t, so it is largest in
    // magnitude at the first or the last test: if any test of the loop would
    // overflow, one of these two does.
    const auto checktest = [&](int64 t) {
        const int64 cx = X + t * SX, cy = Y + t * SY;
        const int64 nx = cx + SX, ny = cy + SY;
        for (const int64 v : {nx, ny, std::abs(nx), std::abs(ny), std::abs(nx) + std::abs(ny), cx, cy, std::abs(cx),
                              std::abs(cy), std::abs(cx) + std::abs(cy)}) {
            if (!fits(v))
                throwintegeroverflow();
        }
    };
    checktest(0);
    if (turns != 0)
        checktest(turns);
    x = static_cast<std::int32_t>(X + turns * SX);
    y = static_cast<std::int32_t>(Y + turns * SY);
}

} // namespace quotra
