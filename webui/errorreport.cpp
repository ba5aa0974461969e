#include "webui/errorreport.h"

#include "webui/dom.h"

namespace quotra {

namespace {

using dom::val;

// The program's file in the page.
constexpr std::string_view programfile = "quotra.wasm";

// The element focused before the box opened, to have the focus back.
val &focusbefore()
{
    static val focus = val::null();
    return focus;
}

void openbox(const std::string &text)
{
    val box = dom::byid("errorbox");
    if (box["open"].as<bool>())
        return; // one box at a time: the first error is the one reported
    focusbefore() = dom::document()["activeElement"];
    const std::string title = programtitle(programfile);
    dom::settextcontent(dom::byid("errorcaption"), title);
    // A user's text that could turn the sentence around sits between
    // directional isolates inside the text itself.
    val paragraph = dom::byid("errortext");
    dom::settextcontent(paragraph, text);
    paragraph.set("title", text);
    box.call<void>("showModal");
    dom::byid("errorok").call<void>("focus");
    // What a screen reader reads as the box takes the keyboard.
    dom::settextcontent(dom::byid("alert"), title + ": " + text);
}

} // namespace

void showerrorreport(std::string_view message)
{
    openbox(errorreporttext(message));
}

// The focus goes back at once: a key that follows the answer at once must
// find it where it was (the box's close event comes a moment later).
void closeerrorreport()
{
    dom::byid("errorbox").call<void>("close");
    returnfromerrorreport();
}

bool errorreportshown()
{
    return dom::byid("errorbox")["open"].as<bool>();
}

// Called as the box closes (its close event, main.cpp): the focus goes back
// where it was, and the alert region empties.
void returnfromerrorreport()
{
    val &focus = focusbefore();
    if (errorreportshown() || focus.isNull())
        return; // answered already, or a box opened again since
    dom::settextcontent(dom::byid("alert"), "");
    if (!focus.isUndefined())
        focus.call<void>("focus");
    focus = val::null();
}

} // namespace quotra
