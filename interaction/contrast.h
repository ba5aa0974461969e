#pragma once

#include "interaction/colour.h"

// More contrast, where a person asks for it (a high-contrast theme on the
// desktop, "prefers-contrast: more" in the page). The design's colours stay
// the default; several are pale on the windows' light faces (yellow on a
// button, lime on the status area, white signs in the banner), so when more
// contrast is asked for, each is drawn in a darker shade of its own hue.

namespace quotra {

// The darkest face a text of the windows lies on: the lower end of the page's
// button gradient (the status area and the windows are lighter, #efefef).
inline constexpr Tcolour contrastface{0xe6, 0xe6, 0xe6};
// What text needs against its background, and a border or a picture.
inline constexpr double textcontrast = 4.5;
inline constexpr double bordercontrast = 3.0;
// The frames of fields, buttons and group boxes where more contrast is asked
// for: 4.37:1 on the windows' faces (#efefef), 5.0:1 beside a white field.
inline constexpr Tcolour strongerframe{0x6f, 0x6f, 0x6f};

// The contrast of two colours, from 1 (the same) to 21 (black on white).
[[nodiscard]] double contrastratio(Tcolour a, Tcolour b);

// `colour` darkened, its hue and saturation kept (every channel scaled
// alike), just enough to stand `ratio` to 1 against `face`; `colour` itself
// where it does already.
[[nodiscard]] Tcolour strongercolour(Tcolour colour, double ratio = textcontrast, Tcolour face = contrastface);

} // namespace quotra
