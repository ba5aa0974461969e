/*
 * Turns the three input texts into a displayed solution or a message. gobtnClick clears the old
 * result, then checks, converts and solves; the outcome either passes a solution through state_ to
 * showsolution, writes reduced coefficients back to the inputs, or only sets a message. A
 * conversion error escapes with the output fields empty and the step buttons disabled.
 */
#include "interaction/conversion.h"
#include "interaction/mainactions.h"
#include "solver/solveequation.h"

#include <array>

namespace quotra {

namespace {

struct Tinputfield {
    Tcontrol field;
    std::uint8_t missingmessage;
};

constexpr std::array<Tinputfield, 3> inputfields{{
    {Tcontrol::aedit, statusmessage::amissing},
    {Tcontrol::Bedit, statusmessage::bmissing},
    {Tcontrol::Cedit, statusmessage::cmissing},
}};

} // namespace

void Tmainactions::gobtnClick()
{
    view_.settext(Tcontrol::xedit, "");
    view_.settext(Tcontrol::yedit, "");
    setstepsenabled(false);

    // The first empty field wins: with B and C both empty, only B is reported and focused.
    for (const auto &input : inputfields) {
        if (view_.text(input.field).empty()) {
            status_.showstatus(input.missingmessage, clRed);
            view_.setactivecontrol(input.field);
            return;
        }
    }

    // Blanked before converting, so a text that strtoint rejects leaves no older message standing.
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
        // Assigns only the Tsolution part, leaving A, B, C and solutionshown alone; showsolution
        // reads x and y from here.
        static_cast<Tsolution &>(state_) = r;
        showsolution();
        // Follows showsolution so that spokenstatus finds solutionshown set when this message is
        // announced.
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

} // namespace quotra
