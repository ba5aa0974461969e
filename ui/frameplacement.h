#pragma once

#include <QEvent>
#include <QPoint>
#include <QRect>

#include <functional>

class QWidget;

namespace quotra {

// Places a top-level window by its outer frame, whenever that frame turns out
// to be other than it was. `place` runs at once, and again each time the
// window's frame margins are seen to differ from those it last ran with: after
// a move, a resize, the first paint, or a word from the window system that the
// frame may have changed. A window manager frames a window when it likes,
// before its first paint or after it, so no moment can be counted on. The
// watch ends when the window is first hidden: a window shown again stays
// where it was left.
void placebyframe(QWidget *window, std::function<void()> place);

// The window's outer frame as the window system knows it now. QWidget's own
// frameGeometry() keeps the frame it saw at the window's last move or resize,
// which a frame added later leaves at nothing.
[[nodiscard]] QRect outerframe(const QWidget *window);

// The window's client area on the screen as the window system knows it now,
// the counterpart of outerframe().
[[nodiscard]] QRect clientarea(const QWidget *window);

// Moves the window so that its outer frame, as the window system knows it
// now, starts at `topleft`.
void moveframe(QWidget *window, QPoint topleft);

// The event the platform's code posts to a window when the window system says
// that the window's frame may have changed (on X11: the window was reparented,
// or a property such as its frame extents changed), which Qt itself passes on
// to no widget.
[[nodiscard]] QEvent::Type framechangedevent();

} // namespace quotra
