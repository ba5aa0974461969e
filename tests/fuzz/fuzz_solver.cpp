// Any three 32-bit values with A and B not 0 into solveequation: it returns an
// outcome or throws the integer-overflow error, and every outcome agrees with
// facts computed independently in 64 bits.

#include "require.h"
#include "solver/checkedarith.h"
#include "solver/solveequation.h"
#include "support/familysum.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>

using namespace quotra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 12)
        return 0;
    std::int32_t v[3];
    std::memcpy(v, data, sizeof v);
    const auto [A, B, C] = v;
    if (A == 0 || B == 0)
        return 0;

    const std::int64_t a = A, b = B, c = C;
    const std::int64_t g = std::gcd(a, b);
    constexpr std::int32_t minint = std::numeric_limits<std::int32_t>::min();
    Tsolveresult r;
    try {
        r = solveequation(A, B, C);
    } catch (const Tintegeroverflow &) {
        require(g == 1 || C == minint, "overflow only where the walk runs");
        return 0;
    }
    switch (r.outcome) {
    case Tsolveoutcome::solved:
        require(g == 1, "solved needs coprime coefficients");
        require(a * r.x + b * r.y == c, "the solution solves the equation");
        require(r.dx == B && r.dy == -a, "the step");
        require(std::abs(std::int64_t{r.x}) + std::abs(std::int64_t{r.y}) == smallestfamilysum(r.x, r.y, a, b),
                "the solution is the smallest of its family");
        break;
    case Tsolveoutcome::reduced:
        require(g > 1 && c % g == 0, "reduced needs a divisor that divides C");
        require(r.ra == a / g && r.rb == b / g && r.rc == c / g, "reduced by the greatest common divisor");
        break;
    case Tsolveoutcome::nosolution:
        require(g > 1 && c % g != 0, "no solution only when the divisor does not divide C");
        break;
    case Tsolveoutcome::toobig:
        require(g == 1 || A == minint || B == minint, "too big only where the walk runs, or for a coefficient of -2^31");
        break;
    }
    return 0;
}
