#pragma once

#include "webui/dom.h"

#include <functional>

namespace quotra {

// The information window in the page: #infoform with its text #Memo1. It
// shows without a modal loop, and while it shows the main window takes no
// click, key or focus (main.cpp). Esc or the close box hides it again. The
// focus moves at once; the window leaves the page as it settles (settle(),
// a moment later: main.cpp).
class Tinfoform {
public:
    Tinfoform();

    void show();
    void hide();
    [[nodiscard]] bool visible() const { return shown_; }
    // The page as the window's state has it: hidden when it is not shown.
    void settle();
    // After the hide: the main window is active again (its return).
    std::function<void()> onhide;

    void keydown(const dom::val &event);

private:
    dom::val window_;
    bool shown_ = false;
};

} // namespace quotra
