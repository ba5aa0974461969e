#pragma once

#include "interaction/language.h"

#include <array>
#include <string>
#include <string_view>

namespace quotra {

// The information window's text, line by line; every view shows the same.
// Two lines end in what the view adds: the release (the view knows the
// program's version) and the toolkit the windows are made with.
inline constexpr std::array<std::string_view, 23> infolines{
    "This program solves x and y in equations like: ",
    "",
    "           A x + B y = C       ",
    "",
    "for integers  A, B, C, x  and y .",
    "",
    "It uses the extended Euclidean algorithm with a table of",
    "quotients and back-substitution, in 32-bit integers.",
    "",
    "For switching to next input field, use <ENTER> key.",
    "Use <ESC> to close this page.",
    "",
    "",
    "Quotra, version ",
    "",
    "Written by the Quotra developers.",
    "",
    "Built with C++20 and ",
    "",
    "Free to use, to study and to share.",
    "",
    "",
    "\"next\" and \"previous\" walk through all the other solutions.",
};

// The whole text in the language the program speaks, its lines joined by
// newlines, with the release ("1.0") and the toolkit ("Qt 6 Widgets").
[[nodiscard]] inline std::string infotext(std::string_view release, std::string_view toolkit)
{
    std::string text;
    for (std::size_t i = 0; i < infolines.size(); ++i) {
        if (i != 0)
            text += '\n';
        text += translated(infolines[i]);
        if (infolines[i] == "Quotra, version ")
            text += release;
        else if (infolines[i] == "Built with C++20 and ")
            text.append(toolkit).append(".");
    }
    return text;
}

} // namespace quotra
