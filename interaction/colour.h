#pragma once

#include <cstdint>

namespace quotra {

struct Tcolour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(const Tcolour &, const Tcolour &) = default;
};

// The colours the program uses, by the names the design gives them.
inline constexpr Tcolour clBlack{0, 0, 0};
inline constexpr Tcolour clMaroon{128, 0, 0};
inline constexpr Tcolour clGreen{0, 128, 0};
inline constexpr Tcolour clPurple{128, 0, 128};
inline constexpr Tcolour clRed{255, 0, 0};
inline constexpr Tcolour clLime{0, 255, 0};
inline constexpr Tcolour clYellow{255, 255, 0};
inline constexpr Tcolour clBlue{0, 0, 255};
inline constexpr Tcolour clFuchsia{255, 0, 255};
inline constexpr Tcolour clWhite{255, 255, 255};

} // namespace quotra
