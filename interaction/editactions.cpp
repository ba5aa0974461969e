#include "interaction/mainactions.h"
#include "solver/checkedarith.h"

namespace quotra {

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

} // namespace quotra
