/*
 * Turns the view's colour into Qt's, channel by channel, fully opaque.
 */
#pragma once

#include "interaction/colour.h"

#include <QColor>

namespace quotra {

[[nodiscard]] inline QColor qcolour(Tcolour c)
{
    return QColor(c.red, c.green, c.blue);
}

} // namespace quotra
