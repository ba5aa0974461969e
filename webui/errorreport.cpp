#include "webui/errorreport.h"

#include "webui/dom.h"

namespace quotra {

namespace {

using dom::val;

// The program's file in the page.
constexpr std::string_view programfile = "quotra.wasm";

// Whether the box is up (from its opening to its answer; the dialog itself
// closes as the page settles after), and the element focused before it
// opened, to have the focus back.
bool shown = false;
val &focusbefore()
{
    static val focus = val::null();
    return focus;
}

void openbox(const std::string &text)
{
    if (shown)
        return; // one box at a time: the first error is the one reported
    shown = true;
    focusbefore() = dom::document()["activeElement"];
    const std::string title = programtitle(programfile);
    dom::settextcontent(dom::byid("errorcaption"), title);
    // A user's text that could turn the sentence around sits between
    // directional isolates inside the text itself.
    val paragraph = dom::byid("errortext");
    dom::settextcontent(paragraph, text);
    paragraph.set("title", text);
    // The box's text is its description, read with its caption as the box
    // takes the focus. Opened as a plain dialog, not a modal one: a modal
    // one makes the windows inert, which takes them from the page's
    // accessibility tree, and a screen reader told of that before the
    // focus's move reads nothing of the box. The windows take no input while
    // it is up all the same (main.cpp), and it is modal to screen readers by
    // its aria-modal.
    val box = dom::byid("errorbox");
    dom::setleaving(box, false);
    if (!box["open"].as<bool>())
        box.call<void>("show");
    dom::byid("errorok").call<void>("focus");
    dom::settlelater();
}

} // namespace

void showerrorreport(std::string_view message)
{
    openbox(errorreporttext(message));
}

// The focus goes back at once: a key that follows the answer at once must
// find it where it was. The box is unseen at once, and leaves the page as it
// settles.
void closeerrorreport()
{
    if (!shown)
        return;
    shown = false;
    dom::setleaving(dom::byid("errorbox"), true);
    val &focus = focusbefore();
    if (!focus.isNull() && !focus.isUndefined())
        focus.call<void>("focus");
    focus = val::null();
    dom::settlelater();
}

bool errorreportshown()
{
    return shown;
}

void settleerrorreport()
{
    val box = dom::byid("errorbox");
    if (!shown && box["open"].as<bool>())
        box.call<void>("close");
    dom::setleaving(box, false);
}

} // namespace quotra
