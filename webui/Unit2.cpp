#include "webui/Unit2.h"

#include "interaction/infotext.h"
#include "interaction/version.h"

namespace quotra {

Tinfoform::Tinfoform() : window_(dom::byid("infoform")) {}

bool Tinfoform::visible() const
{
    return !window_["hidden"].as<bool>();
}

// The main window is disabled before this one shows; the text takes the
// focus, with nothing selected, at its top.
void Tinfoform::show()
{
    if (visible())
        return;
    dom::byid("Form1").set("inert", true);
    window_.set("hidden", false);
    dom::val memo = dom::byid("Memo1");
    // Written as the window first shows, not before the page's first frame.
    if (memo["value"].as<std::string>().empty())
        memo.set("value", infotext(quotrarelease, "the page's own elements"));
    memo.call<void>("focus");
    memo.call<void>("setSelectionRange", 0, 0);
    memo.set("scrollTop", 0);
}

// The main window is enabled before this one goes.
void Tinfoform::hide()
{
    if (!visible())
        return;
    dom::byid("Form1").set("inert", false);
    window_.set("hidden", true);
    if (onhide)
        onhide();
}

void Tinfoform::keydown(const dom::val &event)
{
    if (event["key"].as<std::string>() == "Escape") {
        event.call<void>("preventDefault");
        hide();
    }
}

} // namespace quotra
