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
    dom::setleaving(window_, false);
    window_.set("hidden", false);
    dom::val memo = dom::byid("Memo1");
    // Written as the window first shows, not before the page's first frame.
    if (memo["value"].as<std::string>().empty())
        memo.set("value", infotext(quotrarelease, "the page's own elements"));
    memo.call<void>("focus");
    memo.call<void>("setSelectionRange", 0, 0);
    memo.set("scrollTop", 0);
    dom::settlelater();
}

// The main window takes the focus (onhide) at once; this one is unseen at
// once and leaves the page as it settles.
void Tinfoform::hide()
{
    if (!shown_)
        return;
    shown_ = false;
    dom::setleaving(window_, true);
    if (onhide)
        onhide();
    dom::settlelater();
}

void Tinfoform::settle()
{
    window_.set("hidden", !shown_);
    dom::setleaving(window_, false);
}

void Tinfoform::keydown(const dom::val &event)
{
    if (event["key"].as<std::string>() == "Escape") {
        event.call<void>("preventDefault");
        hide();
    }
}

} // namespace quotra
