#include "interaction/mainactions.h"

#include "interaction/controls.h"
#include "interaction/conversion.h"
#include "interaction/utf8.h"
#include "solver/checkedarith.h"
#include "solver/solveequation.h"

#include <array>
#include <utility>

namespace quotra {

namespace {

// The input fields in the order solving checks them, with the message an
// empty one gets.
struct Tinputfield {
    Tcontrol field;
    std::uint8_t missingmessage;
};

constexpr std::array<Tinputfield, 3> inputfields{{
    {Tcontrol::aedit, statusmessage::amissing},
    {Tcontrol::Bedit, statusmessage::bmissing},
    {Tcontrol::Cedit, statusmessage::cmissing},
}};

// The two control characters the key filter lets through or acts on.
constexpr char backspace = 8;
constexpr char enter = 13;

// Whether the key filter lets a typed character into an input field that
// holds `text`: a digit, or a minus into an empty field.
bool keyfilterpasses(char key, std::string_view text)
{
    return (key >= '0' && key <= '9') || (key == '-' && text.empty());
}

} // namespace

// Solving.

void Tmainactions::gobtnClick()
{
    view_.settext(Tcontrol::xedit, "");
    view_.settext(Tcontrol::yedit, "");
    setstepsenabled(false);

    for (const auto &input : inputfields) {
        if (view_.text(input.field).empty()) {
            status_.showstatus(input.missingmessage, clRed);
            view_.setactivecontrol(input.field);
            return;
        }
    }

    status_.showstatus(statusmessage::blank, clBlack);

    // Each value is stored as soon as it is converted; a later field that fails
    // leaves the earlier ones in place, and nothing reads them before the next
    // successful conversion.
    state_.A = strtoint(view_.text(Tcontrol::aedit));
    state_.B = strtoint(view_.text(Tcontrol::Bedit));
    state_.C = strtoint(view_.text(Tcontrol::Cedit));

    if (state_.A == 0 || state_.B == 0) {
        status_.showstatus(statusmessage::zerocoefficient, clRed);
        view_.setactivecontrol(state_.A == 0 ? Tcontrol::aedit : Tcontrol::Bedit);
        return;
    }

    const Tsolveresult r = solveequation(state_.A, state_.B, state_.C);
    switch (r.outcome) {
    case Tsolveoutcome::solved:
        static_cast<Tsolution &>(state_) = r;
        showsolution();
        status_.showstatus(statusmessage::solutionfound, clLime);
        break;
    case Tsolveoutcome::reduced:
        // Each write raises the field's change action, like a typed change.
        view_.settext(Tcontrol::aedit, inttostr(r.ra));
        view_.settext(Tcontrol::Bedit, inttostr(r.rb));
        view_.settext(Tcontrol::Cedit, inttostr(r.rc));
        status_.showstatus(statusmessage::reduced, clGreen);
        break;
    case Tsolveoutcome::nosolution:
        status_.showstatus(statusmessage::nosolution, clRed);
        break;
    case Tsolveoutcome::toobig:
        status_.showstatus(statusmessage::toobig, clRed);
        break;
    }
}

void Tmainactions::showsolution()
{
    state_.solutionshown = true;
    view_.settext(Tcontrol::xedit, inttostr(state_.x));
    view_.settext(Tcontrol::yedit, inttostr(state_.y));
    setstepsenabled(true);
}

// Editing, resetting and stepping.

void Tmainactions::resetbtnClick()
{
    // Emptying an input field that held text raises aeditChange, which takes a
    // shown solution away; the reset does not touch the flag itself.
    for (const Tcontrol field : {Tcontrol::aedit, Tcontrol::Bedit, Tcontrol::Cedit, Tcontrol::xedit, Tcontrol::yedit})
        view_.settext(field, "");
    status_.showstatus(statusmessage::supply, clBlue);
    setstepsenabled(false);
    view_.setactivecontrol(Tcontrol::aedit);
}

void Tmainactions::aeditChange()
{
    if (!state_.solutionshown)
        return;
    status_.showstatus(statusmessage::supply, clBlue);
    view_.settext(Tcontrol::xedit, "");
    view_.settext(Tcontrol::yedit, "");
    state_.solutionshown = false;
    setstepsenabled(false);
}

// The step buttons are enabled exactly while a solution is on display.
void Tmainactions::setstepsenabled(bool enabled)
{
    view_.setenabled(Tcontrol::upbtn, enabled);
    view_.setenabled(Tcontrol::downbtn, enabled);
}

void Tmainactions::upbtnClick()
{
    step(checkedadd);
}

void Tmainactions::downbtnClick()
{
    step(checkedsub);
}

// Both coordinates are computed before either is stored: when the second one
// overflows, the shown solution and the stored one must stay the same pair.
void Tmainactions::step(std::int32_t (*op)(std::int32_t, std::int32_t))
{
    const std::int32_t x = op(state_.x, state_.dx);
    const std::int32_t y = op(state_.y, state_.dy);
    state_.x = x;
    state_.y = y;
    showsolution();
    // The message stays "solution found"; what is spoken with it, the
    // solution, has changed.
    view_.announcestatus();
}

// The key filter.

// Keeps the input fields to what a signed integer needs, and walks Enter from
// field to field and on to "solve". Other controls get their characters as typed.
void Tmainactions::FormKeyPress(char &key)
{
    if (key == backspace)
        return;
    const Tcontrol focused = view_.activecontrol();
    if (!isinputfield(focused) || keyfilterpasses(key, view_.text(focused)))
        return;
    if (key == enter) {
        view_.setactivecontrol(focused == Tcontrol::aedit   ? Tcontrol::Bedit
                               : focused == Tcontrol::Bedit ? Tcontrol::Cedit
                                                            : Tcontrol::gobtn);
    }
    key = 0;
}

Tmainactions::Tkeystep Tmainactions::keypreview(char key)
{
    FormKeyPress(key);
    if (key == 0)
        return {true, Tcontrol::none};
    const Tcontrol focused = view_.activecontrol();
    if (!ispushbutton(focused))
        return {};
    if (key == enter)
        return {true, focused};
    const Tcontrol pressed = mnemonic(static_cast<unsigned char>(key));
    return {pressed != Tcontrol::none, pressed};
}

Tmainactions::Tkeystep Tmainactions::keypreview(const Tkeypress &key)
{
    if (ismnemonickey(key)) {
        // The letter the layout gives the key first (a Russian mnemonic is
        // a Cyrillic letter), then the letter of its place, for a layout
        // whose letter is none of the window's (Alt with the S key on a
        // Russian layout still presses "solve" in English).
        Tcontrol pressed = key.character ? mnemonic(key.character) : Tcontrol::none;
        if (pressed == Tcontrol::none && key.letter)
            pressed = mnemonic(static_cast<unsigned char>(key.letter));
        return {pressed != Tcontrol::none || isinputfield(view_.activecontrol()), pressed};
    }
    const char typed = typedcharacter(key);
    if (typed == 0)
        return {};
    Tkeystep step = keypreview(typed);
    // A letter beyond 8 bits reaches the key filter as '?'; on a push button
    // its mnemonic goes by the letter itself.
    if (!step.swallowed && !key.ctrl && key.character > 0xff && ispushbutton(view_.activecontrol())) {
        const Tcontrol pressed = mnemonic(key.character);
        step = {pressed != Tcontrol::none, pressed};
    }
    return step;
}

std::string Tmainactions::arrivingtext(Tcontrol field, std::string_view before, std::string_view after,
                                      std::string_view text)
{
    if (!isinputfield(field) || view_.activecontrol() != field)
        return {};
    const std::size_t limit = static_cast<std::size_t>(controlinfo(field)->maxlength);
    const std::size_t around = charactercount(before) + charactercount(after);
    std::size_t room = limit > around ? limit - around : 0;
    std::string accepted;
    for (std::size_t at = 0; at < text.size() && room > 0;) {
        const std::size_t from = at;
        const char key = eightbit(nextcharacter(text, at));
        // Until a character gets in, the selection is still there.
        const std::string grown =
            accepted.empty() ? view_.text(field) : std::string(before) + accepted + std::string(after);
        if (keyfilterpasses(key, grown)) {
            accepted += text.substr(from, at - from);
            --room;
        }
    }
    return accepted;
}

bool Tmainactions::textchanged(Tcontrol field)
{
    if (!isinputfield(field))
        return true;
    std::string &seen = seen_[inputfieldindex(field)];
    std::string text = view_.text(field);
    if (text == seen)
        return false;
    seen = std::move(text);
    return true;
}

Tcontrol Tmainactions::mnemonic(char32_t letter) const
{
    const char32_t lower = lowercase(letter);
    for (const Tcontrolinfo &c : controls) {
        const char32_t own = mnemonicof(c);
        if (own && own == lower && view_.enabled(c.control))
            return c.control;
    }
    return Tcontrol::none;
}

// What a screen reader hears.

// The window shows the solution apart from the message, in the x and y fields;
// a listener hears both at once.
std::string Tmainactions::spokenstatus() const
{
    std::string spoken(status_.statustext());
    if (status_.statusindex() == statusmessage::solutionfound && state_.solutionshown)
        spoken += ", x " + inttostr(state_.x) + ", y " + inttostr(state_.y);
    return spoken;
}

} // namespace quotra
