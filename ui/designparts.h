#pragma once

#include "interaction/design.h"

#include <QRect>
#include <QString>

class QWidget;

namespace quotra {

// A part's caption in the language the program speaks ("&" before a mnemonic).
[[nodiscard]] QString captionof(const Tcontrolinfo &design);

[[nodiscard]] inline QSize qsize(const Trect &r) { return {r.width, r.height}; }

// Gives a widget its part's object name, rectangle, font and text colour.
void placepart(QWidget *w, const Tcontrolinfo &design);

} // namespace quotra
