#pragma once

#include <cstdint>

namespace quotra {

// Moves (x, y) by steps of (sx, sy) for as long as each step makes |x| + |y|
// strictly smaller: a solution walking along its family towards the smallest
// one. The result, and whether Tintegeroverflow is thrown, are exactly those of
// the plain loop
//
//     while (|x + sx| + |y + sy| < |x| + |y|) { x += sx; y += sy; }
//
// with every addition, absolute value and sum checked, the test that ends the
// loop included, but the number of turns is found directly instead of turn by
// turn (a long walk can take hundreds of millions of turns).
void walkdown(std::int32_t &x, std::int32_t &y, std::int32_t sx, std::int32_t sy);

} // namespace quotra
