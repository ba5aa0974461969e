#pragma once

#include "solver/checkedarith.h"
#include "solver/solveequation.h"
#include "support/familysum.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>

// solveequation against facts computed independently in 64 bits, for the
// random sample and the fuzz target alike.

struct Toracleverdict {
    // What solveequation gave; nothing when it threw the integer-overflow error.
    std::optional<quotra::Tsolveoutcome> outcome;
    // The fact the answer breaks, or nullptr when it agrees with every one.
    const char *fault = nullptr;
};

// Requires A != 0 and B != 0.
inline Toracleverdict askoracle(std::int32_t A, std::int32_t B, std::int32_t C)
{
    using quotra::Tsolveoutcome;
    constexpr std::int32_t minint = std::numeric_limits<std::int32_t>::min();
    const std::int64_t a = A, b = B, c = C;
    const std::int64_t g = std::gcd(a, b);
    Toracleverdict verdict;
    const auto fails = [&verdict](bool holds, const char *fact) {
        if (!holds && !verdict.fault)
            verdict.fault = fact;
    };

    quotra::Tsolveresult r;
    try {
        r = quotra::solveequation(A, B, C);
    } catch (const quotra::Tintegeroverflow &) {
        // The walk's arithmetic runs only for coprime coefficients; before the
        // divisor is known, only |C| can overflow, and only for C = -2^31.
        fails(g == 1 || C == minint, "overflow only where the walk runs, or for |C| of -2^31");
        return verdict;
    }
    verdict.outcome = r.outcome;
    switch (r.outcome) {
    case Tsolveoutcome::solved:
        fails(g == 1, "solved needs coprime coefficients");
        fails(a * r.x + b * r.y == c, "the solution solves the equation");
        fails(r.dx == B && r.dy == -a, "the step is dx = B, dy = -A");
        fails(std::abs(std::int64_t{r.x}) + std::abs(std::int64_t{r.y}) == smallestfamilysum(r.x, r.y, a, b),
              "the solution is the smallest of its family");
        break;
    case Tsolveoutcome::reduced:
        fails(g > 1 && c % g == 0, "reduced needs a divisor that divides C");
        fails(r.ra == a / g && r.rb == b / g && r.rc == c / g, "reduced by the greatest common divisor");
        break;
    case Tsolveoutcome::nosolution:
        fails(g > 1 && c % g != 0, "no solution only when the divisor does not divide C");
        break;
    case Tsolveoutcome::toobig:
        fails(g == 1 || A == minint || B == minint, "too big only where the walk runs, or for a coefficient of -2^31");
        break;
    }
    return verdict;
}
