#pragma once

#include "webui/dom.h"

#include <functional>

namespace quotra {

// The information window in the page: #infoform with its text #Memo1. It
// shows without a modal loop, and while it shows the main window is inert
// (the page's own way of disabling a part of it): no click, key or focus
// reaches it. Esc or the close box hides it again.
class Tinfoform {
public:
    Tinfoform();

    void show();
    void hide();
    [[nodiscard]] bool visible() const;
    // After the hide: the main window is active again (its return).
    std::function<void()> onhide;

    void keydown(const dom::val &event);

private:
    dom::val window_;
};

} // namespace quotra
