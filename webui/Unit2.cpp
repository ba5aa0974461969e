#include "webui/Unit2.h"

#include "interaction/infotext.h"
#include "interaction/version.h"

namespace quotra {

Tinfoform::Tinfoform() : window_(dom::byid("infoform")) {}

// The text takes the focus, with nothing selected, at its top.
void Tinfoform::show()
{
    if (shown_)
        return;
    shown_ = true;
    window_["classList"].call<void>("remove", std::string("leaving"));
    window_.set("hidden", false);
    dom::val memo = dom::byid("Memo1");
    // Written as the window first shows, not before the page's first frame.
    if (memo["value"].as<std::string>().empty())
        memo.set("value", infotext(quotrarelease, "the page's own elements"));
    memo.call<void>("focus");
    memo.call<void>("setSelectionRange", 0, 0);
    memo.set("scrollTop", 0);
    dom::val::global("quotraPage").call<void>("settlelater");
}

// The main window takes the focus (onhide) at once; this one is unseen at
// once and leaves the page as it settles.
void Tinfoform::hide()
{
    if (!shown_)
        return;
    shown_ = false;
    window_["classList"].call<void>("add", std::string("leaving"));
    if (onhide)
        onhide();
    dom::val::global("quotraPage").call<void>("settlelater");
}

void Tinfoform::settle()
{
    window_.set("hidden", !shown_);
    window_["classList"].call<void>("remove", std::string("leaving"));
}

void Tinfoform::keydown(const dom::val &event)
{
    if (event["key"].as<std::string>() == "Escape") {
        event.call<void>("preventDefault");
        hide();
    }
}

} // namespace quotra
