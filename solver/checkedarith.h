#pragma once

#include <cstdint>
#include <stdexcept>

// 32-bit signed arithmetic that never wraps: every operation either returns the
// exact result or throws Tintegeroverflow. The solver and the stepping actions
// use nothing else, so a result on screen is always exact.
//
// The compiler's overflow builtins compute the exact result and report whether
// it fits, without the undefined behaviour of a plain signed overflow. They are
// inline because the solver calls them in its inner loops; the throw is kept
// out of line.

namespace quotra {

class Tintegeroverflow : public std::runtime_error {
public:
    Tintegeroverflow() : std::runtime_error("Integer overflow") {}
};

[[noreturn]] void throwintegeroverflow();

// Without the exception, where an overflow is an expected outcome rather than an
// error: false when the exact result does not fit.
[[nodiscard]] inline bool tryadd(std::int32_t a, std::int32_t b, std::int32_t &result)
{
    return !__builtin_add_overflow(a, b, &result);
}

[[nodiscard]] inline bool trymul(std::int32_t a, std::int32_t b, std::int32_t &result)
{
    return !__builtin_mul_overflow(a, b, &result);
}

[[nodiscard]] inline std::int32_t checkedadd(std::int32_t a, std::int32_t b)
{
    std::int32_t result;
    if (__builtin_add_overflow(a, b, &result))
        throwintegeroverflow();
    return result;
}

[[nodiscard]] inline std::int32_t checkedsub(std::int32_t a, std::int32_t b)
{
    std::int32_t result;
    if (__builtin_sub_overflow(a, b, &result))
        throwintegeroverflow();
    return result;
}

[[nodiscard]] inline std::int32_t checkedmul(std::int32_t a, std::int32_t b)
{
    std::int32_t result;
    if (__builtin_mul_overflow(a, b, &result))
        throwintegeroverflow();
    return result;
}

[[nodiscard]] inline std::int32_t checkedneg(std::int32_t a)
{
    return checkedsub(0, a);
}

// |a|: the magnitude of -2147483648 does not exist in 32 bits.
[[nodiscard]] inline std::int32_t checkedabs(std::int32_t a)
{
    return a < 0 ? checkedneg(a) : a;
}

} // namespace quotra
