#include "interaction/contrast.h"

#include <algorithm>
#include <cmath>

namespace quotra {

namespace {

// A channel's share of the light, sRGB decoded.
double linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Tcolour c)
{
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

std::uint8_t scaled(std::uint8_t channel, int step)
{
    return static_cast<std::uint8_t>((channel * step + 127) / 255);
}

} // namespace

double contrastratio(Tcolour a, Tcolour b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Tcolour strongercolour(Tcolour colour, double ratio, Tcolour face)
{
    // The lightest shade that holds: from the colour itself down towards
    // black, which stands 17.8:1 against the face.
    for (int step = 255; step > 0; --step) {
        const Tcolour shade{scaled(colour.red, step), scaled(colour.green, step), scaled(colour.blue, step)};
        if (contrastratio(shade, face) >= ratio)
            return shade;
    }
    return clBlack;
}

} // namespace quotra
