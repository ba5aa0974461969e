#pragma once

#include "interaction/colour.h"
#include "interaction/view.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace quotra {

// The messages by the names the actions use; message n is statustexts[n - 1].
namespace statusmessage {
inline constexpr std::uint8_t supply = 1;
inline constexpr std::uint8_t amissing = 2;
inline constexpr std::uint8_t bmissing = 3;
inline constexpr std::uint8_t cmissing = 4;
inline constexpr std::uint8_t blank = 5;
inline constexpr std::uint8_t zerocoefficient = 6;
inline constexpr std::uint8_t reduced = 7;
inline constexpr std::uint8_t nosolution = 8;
inline constexpr std::uint8_t solutionfound = 9;
inline constexpr std::uint8_t toobig = 10;
} // namespace statusmessage

inline constexpr std::array<std::string_view, 10> statustexts{
    "supply integers A, B and C",
    "A is missing",
    "B is missing",
    "C is missing",
    "",
    "A and B must be unequal to 0",
    "A, B, C reduced",
    "no solution for this numbers",
    "solution found",
    "numbers are too big",
};

// The one coloured line of the status area. It records the message on display so
// that the area can be drawn again whenever the window needs it.
class Tstatusline {
public:
    explicit Tstatusline(Tcanvas &canvas) : canvas_(canvas) {}

    // Records (index, colour) unless index is 0, then draws what is recorded; so
    // index 0 only redraws and its colour is ignored.
    void showstatus(std::uint8_t index, Tcolour colour);
    void msgboxPaint() { showstatus(0, clBlack); }

    [[nodiscard]] std::uint8_t statusindex() const { return statusindex_; }
    [[nodiscard]] Tcolour statuscolour() const { return statuscolour_; }
    // In the language the program speaks.
    [[nodiscard]] std::string_view statustext() const;

private:
    Tcanvas &canvas_;
    // The program starts with this pair; the first activation of the window
    // replaces it with message 1 in blue.
    std::uint8_t statusindex_ = 1;
    Tcolour statuscolour_ = clGreen;
};

} // namespace quotra
