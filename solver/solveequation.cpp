#include "solver/solveequation.h"

#include "solver/checkedarith.h"
#include "solver/familywalk.h"

#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace quotra {

namespace {

constexpr std::int32_t int32min = std::numeric_limits<std::int32_t>::min();

// Numbered from 1 like the division steps; 44 steps are the most any pair of
// 32-bit magnitudes needs, so 50 slots never run out.
using Tquotients = std::array<std::int32_t, 51>;

struct Tcombination {
    std::int32_t u = 0; // multiples of L
    std::int32_t v = 0; // multiples of S
    std::int32_t rem = 0;
};

// Writes |C| as L u + S v + rem with a small rem, greedily, in four fixed tries.
// The order of the tries decides the starting point of the walk and with it the
// tie choice, so it must not be "simplified".
Tcombination distribute(std::int32_t L, std::int32_t S, std::int32_t rem)
{
    Tcombination c;
    const std::int32_t sum = checkedadd(L, S); // evaluated even for C = 0
    if (sum <= rem) {
        const std::int32_t k = rem / sum;
        rem %= sum;
        c.u = checkedadd(c.u, k);
        c.v = checkedadd(c.v, k);
    }
    if (L <= rem) {
        const std::int32_t k = rem / L;
        rem %= L;
        c.u = checkedadd(c.u, k);
    }
    if (S <= rem) {
        const std::int32_t k = rem / S;
        rem %= S;
        c.v = checkedadd(c.v, k);
    }
    const std::int32_t D = checkedsub(L, S);
    if (D != 0 && D <= rem) {
        const std::int32_t k = rem / D;
        rem %= D;
        c.u = checkedadd(c.u, k);
        c.v = checkedsub(c.v, k);
    }
    c.rem = rem;
    return c;
}

// The division steps of Euclid's algorithm on (L, S), L >= S > 0, with the
// negated quotients recorded from slot 1 on, and the last one replaced by 1.
struct Tdivisionsteps {
    Tquotients quotients;
    std::uint8_t count = 0;
    std::int32_t g = 0; // the greatest common divisor
};

Tdivisionsteps dividesteps(std::int32_t L, std::int32_t S)
{
    // Every slot that is read is written first, except slot 2 after a single
    // step, which must read 0. Clearing only that one keeps a 204-byte fill
    // out of every call.
    Tdivisionsteps steps;
    steps.quotients[2] = 0;
    std::int32_t d = L;
    std::int32_t e = S;
    do {
        ++steps.count;
        steps.quotients[steps.count] = checkedneg(d / e);
        const std::int32_t next = d % e;
        d = e;
        e = next;
    } while (e != 0);
    steps.g = d;
    steps.quotients[steps.count] = 1;
    return steps;
}

// With a common divisor g other than 1: the equation divided by it, or none.
Tsolveresult divided(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t g)
{
    Tsolveresult result;
    if (A % g == 0 && B % g == 0 && C % g == 0) {
        result.outcome = Tsolveoutcome::reduced;
        result.ra = A / g;
        result.rb = B / g;
        result.rc = C / g;
    } else {
        result.outcome = Tsolveoutcome::nosolution;
    }
    return result;
}

// The coefficients of L and S that give 1 (L * slot2 + S * slot1 == 1).
struct Tunitcombination {
    std::int32_t slot1 = 0;
    std::int32_t slot2 = 0;
};

// Back-substitution: slot n becomes slot n + 1 times slot n plus slot n + 2,
// from the last step down to the first. Only the first two slots are read
// later, so the two latest values are kept in variables. It runs only when g
// is 1: its values are continuants of the quotients, never larger than L, so
// it cannot overflow.
Tunitcombination backsubstitute(const Tdivisionsteps &steps)
{
    const Tquotients &quotients = steps.quotients;
    const std::uint8_t count = steps.count;
    std::int32_t slot1 = quotients[1];
    std::int32_t slot2 = quotients[2];
    if (count >= 2) {
        slot1 = quotients[count - 1];
        slot2 = quotients[count];
        for (int n = count - 2; n >= 1; --n) {
            const std::int32_t value = checkedadd(checkedmul(slot1, quotients[n]), slot2);
            slot2 = slot1;
            slot1 = value;
        }
    }
    return {slot1, slot2};
}

// The starting solution of L x' + S y' = |C|, or false where it does not fit.
// Large coprime coefficients usually overflow here; that is the ordinary "too
// big" case, not an error, so it is checked without throwing. The four
// operations run in this order.
bool startingsolution(const Tunitcombination &unit, const Tcombination &c, std::int32_t &xs, std::int32_t &ys)
{
    const std::int32_t slot1 = unit.slot1;
    const std::int32_t slot2 = unit.slot2;
    std::int32_t product = 0;
    return trymul(slot1, c.rem, product) && tryadd(product, c.v, ys) && trymul(slot2, c.rem, product) &&
           tryadd(product, c.u, xs);
}

// The solution of the family with the smallest |x'| + |y'|: first towards
// smaller x', then back. The order, and stopping on an equal sum, decide which
// of two equally small solutions is shown.
void smallestofthefamily(std::int32_t &xs, std::int32_t &ys, std::int32_t L, std::int32_t S)
{
    walkdown(xs, ys, -S, L);
    walkdown(xs, ys, S, -L);
}

} // namespace

Tsolveresult solveequation(std::int32_t A, std::int32_t B, std::int32_t C)
{
    Tsolveresult result;

    // A magnitude of -2147483648 does not fit, so such a coefficient is too big
    // for this arithmetic rather than an error in it.
    if (A == int32min || B == int32min) {
        result.outcome = Tsolveoutcome::toobig;
        return result;
    }
    const bool negA = A < 0;
    const bool negB = B < 0;
    const bool negC = C < 0;
    std::int32_t L = negA ? -A : A;
    std::int32_t S = negB ? -B : B;
    std::int32_t rem = checkedabs(C);
    const bool swapped = S > L;
    if (swapped)
        std::swap(L, S);

    const Tdivisionsteps steps = dividesteps(L, S);
    if (steps.g != 1)
        return divided(A, B, C, steps.g);
    const Tunitcombination unit = backsubstitute(steps);
    const Tcombination c = distribute(L, S, rem);
    std::int32_t xs = 0;
    std::int32_t ys = 0;
    if (!startingsolution(unit, c, xs, ys)) {
        result.outcome = Tsolveoutcome::toobig;
        return result;
    }
    smallestofthefamily(xs, ys, L, S);

    // Back to A x + B y = C: the coefficients' order and signs, and C's sign.
    if (swapped)
        std::swap(xs, ys);
    if (negA)
        xs = checkedneg(xs);
    if (negB)
        ys = checkedneg(ys);
    if (negC) {
        xs = checkedneg(xs);
        ys = checkedneg(ys);
    }

    result.outcome = Tsolveoutcome::solved;
    result.x = xs;
    result.y = ys;
    result.dx = B;
    result.dy = checkedneg(A);
    return result;
}

} // namespace quotra
