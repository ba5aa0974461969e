#include "solver/checkedarith.h"

namespace quotra {

// The compiler's overflow builtins compute the exact result and report whether it
// fits, without the undefined behaviour of a plain signed overflow.

std::int32_t checkedadd(std::int32_t a, std::int32_t b)
{
    std::int32_t result;
    if (__builtin_add_overflow(a, b, &result))
        throw Tintegeroverflow();
    return result;
}

std::int32_t checkedsub(std::int32_t a, std::int32_t b)
{
    std::int32_t result;
    if (__builtin_sub_overflow(a, b, &result))
        throw Tintegeroverflow();
    return result;
}

std::int32_t checkedmul(std::int32_t a, std::int32_t b)
{
    std::int32_t result;
    if (__builtin_mul_overflow(a, b, &result))
        throw Tintegeroverflow();
    return result;
}

std::int32_t checkedneg(std::int32_t a)
{
    return checkedsub(0, a);
}

std::int32_t checkedabs(std::int32_t a)
{
    return a < 0 ? checkedneg(a) : a;
}

} // namespace quotra
