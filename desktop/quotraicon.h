#pragma once

#include <QIcon>
#include <QImage>

class QWidget;

namespace quotra {

// The program's icon, drawn in code (data/quotra.svg is the same drawing): the
// integer points of a plane on a blue tile, with a line through four of them,
// which are red: the integer solutions of one linear equation.
[[nodiscard]] QImage painticon(int size);
[[nodiscard]] QIcon quotraicon();

// Makes the icon the program's window icon once `window` has drawn its first picture.
void seticonafterfirstpaint(QWidget &window);

} // namespace quotra
