#pragma once

#include <cstdint>
#include <stdexcept>

// 32-bit signed arithmetic that never wraps: every operation either returns the
// exact result or throws Tintegeroverflow. The solver and the stepping actions
// use nothing else, so a result on screen is always exact.

namespace quotra {

class Tintegeroverflow : public std::runtime_error {
public:
    Tintegeroverflow() : std::runtime_error("Integer overflow") {}
};

[[nodiscard]] std::int32_t checkedadd(std::int32_t a, std::int32_t b);
[[nodiscard]] std::int32_t checkedsub(std::int32_t a, std::int32_t b);
[[nodiscard]] std::int32_t checkedmul(std::int32_t a, std::int32_t b);
[[nodiscard]] std::int32_t checkedneg(std::int32_t a);
// |a|, through checkedneg: the magnitude of -2147483648 does not exist in 32 bits.
[[nodiscard]] std::int32_t checkedabs(std::int32_t a);

} // namespace quotra
