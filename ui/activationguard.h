#pragma once

class QWidget;

namespace quotra {

// Under a flood of queued clicks Qt can take a closed message box's late
// focus-out for the last word and decide, some 400 ms on, that no window of
// the program is active, while the window system has given the keyboard back
// to the window: every key would then be lost until the next click. For 600 ms
// after this call, a loss of the activation is answered by asking the window
// system for it again on behalf of `window`.
void holdactivation(QWidget *window);

} // namespace quotra
