/*
 * Runs the window's actions against fields, buttons and focus held in memory. Simulated input ends
 * in settext or press, which pass a change or click event to runevent, and the actions call back
 * into this same object to read, write or draw. All of this is synchronous, so nested writes are
 * finished, and an action's exception arrives, before the simulated input returns. Drawing calls
 * keep the latest text and colour for statusshown apart from the optional log.
 */
#include "fakeview.h"

#include "interaction/controls.h"
#include "interaction/mainevents.h"

namespace quotra {

namespace {

std::size_t maxlength(Tcontrol field)
{
    return static_cast<std::size_t>(controlinfo(field)->maxlength);
}

QString colourname(Tcolour c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red).arg(c.green).arg(c.blue);
}

} // namespace

QString controlname(Tcontrol control)
{
    const Tcontrolinfo *c = controlinfo(control);
    return c ? QString::fromLatin1(c->name.data(), static_cast<qsizetype>(c->name.size())) : QStringLiteral("none");
}

// The window's design has the step buttons enabled; the first activation's
// reset disables them.
Tfakeview::Tfakeview()
    : texts_{{Tcontrol::aedit, ""}, {Tcontrol::Bedit, ""}, {Tcontrol::Cedit, ""}, {Tcontrol::xedit, ""}, {Tcontrol::yedit, ""}},
      enabled_{{Tcontrol::upbtn, true}, {Tcontrol::downbtn, true}}
{
}

std::string Tfakeview::text(Tcontrol field) const
{
    return texts_.at(field);
}

void Tfakeview::settext(Tcontrol field, std::string_view text)
{
    std::string &current = texts_.at(field);
    if (current == text)
        return;
    // Stored before the event runs, so the change action reads the new text. An equal text has
    // already returned above and raises no event.
    current = text;
    if (isinputfield(field)) {
        ++changeevents;
        runevent(actions, Tevent::change, field);
    }
}

void Tfakeview::setenabled(Tcontrol button, bool enabled)
{
    enabled_.at(button) = enabled;
}

// The push buttons are always enabled.
bool Tfakeview::enabled(Tcontrol button) const
{
    // Only the step buttons have a stored flag; a control that is neither stored nor a push button
    // counts as disabled.
    const auto b = enabled_.find(button);
    return b != enabled_.end() ? b->second : ispushbutton(button);
}

void Tfakeview::setactivecontrol(Tcontrol control)
{
    focus_ = control;
    selected_ = true;
}

// As the window's status area does: each drawing of the area starts with a
// fill and tells the screen reader of its text when that has changed.
void Tfakeview::fillrect(int left, int top, int right, int bottom)
{
    announcestatus();
    if (keepdrawlog)
        drawlog << QStringLiteral("fill %1 %2 %3 %4").arg(left).arg(top).arg(right).arg(bottom);
}

void Tfakeview::announcestatus()
{
    const QString spoken = QString::fromStdString(actions.spokenstatus());
    if (announced.isEmpty() || announced.back() != spoken)
        announced << spoken;
}

void Tfakeview::setfontcolour(Tcolour colour)
{
    fontcolour_ = colour;
    if (keepdrawlog)
        drawlog << QStringLiteral("colour ") + colourname(colour);
}

void Tfakeview::textout(int x, int y, std::string_view text)
{
    // The colour is copied at drawing time, so a later setfontcolour doesn't alter what
    // statusshown reports.
    showncolour_ = fontcolour_;
    showntext_.assign(text);
    shown_ = true;
    if (keepdrawlog)
        drawlog << QStringLiteral("text %1 %2 %3").arg(x).arg(y).arg(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void Tfakeview::type(const std::string &keys)
{
    for (char key : keys) {
        const Tmainactions::Tkeystep step = actions.keypreview(key);
        if (step.press != Tcontrol::none)
            press(step.press);
        // Focus is read after the press, since the button's action may have moved it.
        if (step.swallowed || !isinputfield(focus_))
            continue;
        // Selected text is replaced whole: with "12" selected, typing 3 and then 4 gives "3" and
        // then "34", while a backspace empties the field.
        std::string edited = selected_ ? std::string() : texts_.at(focus_);
        if (key == 8) {
            if (!selected_ && !edited.empty())
                edited.pop_back();
        } else if (edited.size() < maxlength(focus_)) {
            edited += key;
        } else {
            continue; // a full field takes no more
        }
        selected_ = false;
        settext(focus_, edited);
    }
}

void Tfakeview::paste(Tcontrol field, const std::string &text)
{
    settext(field, text.substr(0, maxlength(field)));
}

void Tfakeview::click(Tcontrol control)
{
    // Focus moves before the action runs, so an action that sets the focus itself has the last
    // word.
    if (ispushbutton(control))
        setactivecontrol(control);
    if (isbutton(control))
        press(control);
}

void Tfakeview::press(Tcontrol button)
{
    if (!enabled(button))
        return;
    // Recorded before the action, so it still names the button when the action throws.
    pressed = button;
    runevent(actions, Tevent::click, button);
}

void Tfakeview::solve(const std::string &A, const std::string &B, const std::string &C)
{
    // Written directly, so neither the key preview nor the length limit applies to these texts.
    settext(Tcontrol::aedit, A);
    settext(Tcontrol::Bedit, B);
    settext(Tcontrol::Cedit, C);
    click(Tcontrol::gobtn);
}

QString Tfakeview::fields() const
{
    QStringList parts;
    for (const Tcontrol f : {Tcontrol::aedit, Tcontrol::Bedit, Tcontrol::Cedit, Tcontrol::xedit, Tcontrol::yedit})
        parts << QString::fromStdString(texts_.at(f));
    return parts.join('|');
}

QString Tfakeview::statusshown() const
{
    if (!shown_)
        return "<nothing drawn>";
    return colourname(showncolour_) + ' ' + QString::fromStdString(showntext_);
}

} // namespace quotra
