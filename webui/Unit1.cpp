#include "webui/Unit1.h"

#include "interaction/controls.h"
#include "interaction/mainevents.h"
#include "interaction/keys.h"
#include "interaction/utf8.h"
#include "webui/errorreport.h"
#include "webui/keypress.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quotra {

namespace {

using dom::val;

// The controls' elements, looked up once: the page keeps them while it lives.
val elementof(Tcontrol control)
{
    static const std::vector<val> elements = [] {
        std::vector<val> found;
        for (const Tcontrolinfo &c : controls)
            found.push_back(dom::byid(c.name));
        return found;
    }();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].control == control)
            return elements[i];
    }
    return val::null();
}

bool has(const val &event, const char *flag)
{
    return event[flag].as<bool>();
}

} // namespace

TForm1::TForm1() : actions_(std::make_unique<Tmainactions>(*this)) {}

Tcontrol TForm1::controlof(const val &element)
{
    const std::string name = dom::id(element);
    for (const Tcontrolinfo &c : controls) {
        if (c.name == name)
            return c.control;
    }
    return Tcontrol::none;
}

std::string TForm1::text(Tcontrol field) const
{
    return dom::text(elementof(field)["value"]);
}

// A write from code is not limited, and raises the field's change event when
// the text changes, as a typed change does.
void TForm1::settext(Tcontrol field, std::string_view text)
{
    val e = elementof(field);
    const std::string t(text);
    if (isinputfield(field))
        settled_[inputfieldindex(field)] = t;
    if (dom::text(e["value"]) == t)
        return;
    e.set("value", t);
    runevent(*actions_, Tevent::change, field);
}

void TForm1::setenabled(Tcontrol button, bool enabled)
{
    elementof(button).set("disabled", !enabled);
}

bool TForm1::enabled(Tcontrol button) const
{
    val e = elementof(button);
    return !e.isNull() && !e["disabled"].as<bool>();
}

Tcontrol TForm1::activecontrol() const
{
    return controlof(dom::document()["activeElement"]);
}

// A focus move from code counts as a keyboard move: a field entered this way
// has its whole text selected.
void TForm1::setactivecontrol(Tcontrol control)
{
    val e = elementof(control);
    if (e.isNull())
        return;
    e.call<void>("focus");
    if (isfield(control))
        e.call<void>("select");
}

void TForm1::announcestatus()
{
    const std::string spoken = actions_->spokenstatus();
    if (spoken == spoken_)
        return;
    spoken_ = spoken;
    dom::settextcontent(dom::byid("statustext"), spoken);
}

void TForm1::showinfoform()
{
    if (oninfo)
        oninfo();
}

void TForm1::activate()
{
    runguarded([this] { runevent(*actions_, Tevent::activate); });
    repaint();
}

void TForm1::repaint()
{
    msgbox_.fittoscreen();
    runguarded([this] { runevent(*actions_, Tevent::paint); });
    announcestatus();
}

void TForm1::press(Tcontrol button)
{
    if (!enabled(button))
        return;
    runguarded([this, button] { runevent(*actions_, Tevent::click, button); });
    // Every new message is drawn by the action itself; a screen reader hears it.
    announcestatus();
}

void TForm1::keydown(const val &event)
{
    const Tkeypress key = keypressof(event);
    // The characters an input field gets come through beforeinput, from
    // keyboards of every kind; only what types no text is seen here.
    const char typed = typedcharacter(key);
    const bool text = typed >= ' ' && typed != 0x7f;
    if (!ismnemonickey(key) && isinputfield(controlof(event["target"])) && (text || typed == '\b'))
        return;
    Tmainactions::Tkeystep step;
    runguarded([&] { step = actions_->keypreview(key); });
    if (step.swallowed)
        event.call<void>("preventDefault");
    if (step.press != Tcontrol::none)
        press(step.press);
}

// What an input field is about to get: typed text goes through the key
// preview character by character; Enter from an on-screen keyboard is Enter.
void TForm1::beforeinput(const val &event)
{
    const Tcontrol field = controlof(event["target"]);
    if (!isinputfield(field))
        return;
    const std::string type = dom::text(event["inputType"]);
    if (type == "insertLineBreak" || type == "insertParagraph") {
        event.call<void>("preventDefault");
        char key = '\r';
        runguarded([&] { actions_->FormKeyPress(key); });
        return;
    }
    if (type == "insertText") {
        event.call<void>("preventDefault");
        typeinto(field, dom::text(event["data"]));
        return;
    }
    if (type == "deleteContentBackward") {
        char key = '\b';
        runguarded([&] { actions_->FormKeyPress(key); });
        if (key == 0)
            event.call<void>("preventDefault");
    }
    // Pasted and dropped text is not filtered, only cut to the field's limit
    // once it is in (input()); the other edits are the field's own.
}

// Text typed into the field at its selection, as typed keys would have it:
// through the key filter a character at a time (Tmainactions::arrivingtext).
void TForm1::typeinto(Tcontrol field, std::string_view typed)
{
    val e = elementof(field);
    const val value = e["value"];
    const std::string before = dom::text(value.call<val>("slice", 0, e["selectionStart"]));
    const std::string after = dom::text(value.call<val>("slice", e["selectionEnd"]));
    std::string arrived;
    runguarded([&] { arrived = actions_->arrivingtext(field, before, after, typed); });
    insert(field, arrived);
}

// Text into the field at its selection, as the program lets it in.
void TForm1::insert(Tcontrol field, const std::string &text)
{
    if (text.empty())
        return;
    val e = elementof(field);
    e.call<void>("setRangeText", text, e["selectionStart"], e["selectionEnd"], std::string("end"));
    settled_[inputfieldindex(field)] = this->text(field);
    runguarded([&] { runevent(*actions_, Tevent::change, field); });
    announcestatus();
}

// Every edit the field made itself (a paste, a drop, an undo) is cut to the
// field's limit in characters, as on the desktop: the new text's first
// characters that fit are kept, and the caret goes to their end.
void TForm1::input(const val &event)
{
    const Tcontrol field = controlof(event["target"]);
    if (!isinputfield(field) || has(event, "isComposing"))
        return;
    val e = elementof(field);
    const std::string now = text(field);
    std::size_t kept = 0;
    std::string &settled = settled_[inputfieldindex(field)];
    const std::string limited =
        limitededit(settled, now, static_cast<std::size_t>(controlinfo(field)->maxlength), kept);
    if (limited != now) {
        e.set("value", limited);
        const int caret = dom::unitcount(std::string_view(limited).substr(0, kept));
        e.call<void>("setSelectionRange", caret, caret);
    }
    settled = limited;
    runguarded([&] { runevent(*actions_, Tevent::change, field); });
    announcestatus();
}

// An input method's composition belongs to the field it began in: while it
// lasts the field shows it, and at its end the field holds what it held
// before, with the commit let in as the same characters typed one by one
// would be (nothing, where the field has lost the focus meanwhile). A
// composition a field gets without its start (begun elsewhere) ends so too,
// at the end of the field's text.
void TForm1::composition(const val &event)
{
    const Tcontrol field = controlof(event["target"]);
    if (!isinputfield(field))
        return;
    val e = elementof(field);
    if (dom::text(event["type"]) == "compositionstart") {
        composition_ = {field, e["selectionStart"].as<int>(), e["selectionEnd"].as<int>()};
        return;
    }
    const Tcomposition began = std::exchange(composition_, {});
    const std::string &settled = settled_[inputfieldindex(field)];
    e.set("value", settled);
    const int end = dom::unitcount(settled);
    const int start = began.field == field ? std::min(began.start, end) : end;
    e.call<void>("setSelectionRange", start, began.field == field ? std::min(began.end, end) : end);
    typeinto(field, dom::text(event["data"]));
    // Where nothing got in, the field is as it was before the composition; a
    // change event counts only where its text differs from the one last seen.
    runguarded([&] { runevent(*actions_, Tevent::change, field); });
    announcestatus();
}

void TForm1::click(const val &event)
{
    const Tcontrol control = controlof(event["currentTarget"]);
    if (isbutton(control))
        press(control);
}

// A press on a push button moves the focus to it first, in every browser
// (Safari and Firefox on a Mac would not); the step buttons never take it.
void TForm1::mousedown(const val &event)
{
    const Tcontrol control = controlof(event["currentTarget"]);
    if (ispushbutton(control))
        elementof(control).call<void>("focus");
    else if (isbutton(control))
        event.call<void>("preventDefault");
}

// A double click selects the field's whole number: the browser would select a
// word, which stops at the minus sign.
void TForm1::doubleclick(const val &event)
{
    const Tcontrol control = controlof(event["currentTarget"]);
    if (isfield(control)) {
        event.call<void>("preventDefault");
        elementof(control).call<void>("select");
    }
}

} // namespace quotra
