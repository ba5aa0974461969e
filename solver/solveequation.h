#pragma once

#include <cstdint>

// Decides A x + B y = C over the 32-bit integers by the extended Euclidean
// algorithm with a table of quotients and back-substitution.

namespace quotra {

enum class Tsolveoutcome { solved, reduced, nosolution, toobig };

// A solution and the step to the next one (dx = B, dy = -A): every solution of
// the equation is x + k dx, y + k dy.
struct Tsolution {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t dx = 0;
    std::int32_t dy = 0;

    friend bool operator==(const Tsolution &, const Tsolution &) = default;
};

// solved: the solution with the smallest |x| + |y|, with its step.
struct Tsolveresult : Tsolution {
    Tsolveoutcome outcome = Tsolveoutcome::nosolution;
    // reduced: A, B and C divided by their common divisor, signs kept
    std::int32_t ra = 0;
    std::int32_t rb = 0;
    std::int32_t rc = 0;

    friend bool operator==(const Tsolveresult &, const Tsolveresult &) = default;
};

// Requires A != 0 and B != 0. Returns an outcome or throws Tintegeroverflow; an
// overflow while forming the starting solution is reported as toobig instead.
// Which of two equally small solutions is returned is fixed by the walk inside,
// so callers and tests can rely on it.
[[nodiscard]] Tsolveresult solveequation(std::int32_t A, std::int32_t B, std::int32_t C);

} // namespace quotra
