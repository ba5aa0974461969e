#pragma once

#include <functional>

class QWidget;

namespace quotra {

// Runs `then` once, just after `window` has drawn its first picture (queued
// behind that paint). By then the window is on the screen, and a window
// manager has framed it, so its frame is known; and work that is no part of
// the first picture no longer delays it.
void afterfirstpaint(QWidget *window, std::function<void()> then);

} // namespace quotra
