#pragma once

#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

// A fixed, seeded mix of inputs as they are typed: A and B of 1 to 9 digits, C of
// 1 to 6, a third each coprime, sharing a divisor that divides C, and sharing one
// that does not.
struct Tinput {
    std::int32_t A, B, C;
};

inline std::vector<Tinput> typedmix(std::size_t count)
{
    std::mt19937_64 random(42);
    const auto digits = [&](int most) {
        const int n = 1 + static_cast<int>(random() % static_cast<unsigned>(most));
        std::int64_t low = 1, high = 9;
        for (int i = 1; i < n; ++i)
            low *= 10, high = high * 10 + 9;
        return static_cast<std::int32_t>(low + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(high - low + 1)));
    };
    const auto sign = [&](std::int32_t v) { return (random() % 2 && v <= 99999999) ? -v : v; };
    std::vector<Tinput> inputs;
    while (inputs.size() < count) {
        const std::int32_t A = sign(digits(9)), B = sign(digits(9)), C = sign(digits(6));
        const std::int64_t g = std::gcd(std::int64_t{A}, std::int64_t{B});
        const std::size_t kind = inputs.size() % 3;
        if ((kind == 0 && g == 1) || (kind == 1 && g > 1 && C % g == 0) || (kind == 2 && g > 1 && C % g != 0))
            inputs.push_back({A, B, C});
        else if (kind == 1 && g > 1 && g <= 999999)
            inputs.push_back({A, B, static_cast<std::int32_t>(g * (1 + static_cast<std::int64_t>(random() % (999999 / g))))});
    }
    return inputs;
}
