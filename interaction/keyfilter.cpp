#include "interaction/controls.h"
#include "interaction/mainactions.h"

namespace quotra {

namespace {

constexpr char backspace = 8;
constexpr char enter = 13;

} // namespace

// Keeps the input fields to what a signed integer needs, and walks Enter from
// field to field and on to "solve". Other controls get their characters as typed.
void Tmainactions::FormKeyPress(char &key)
{
    if (key == backspace)
        return;
    const Tcontrol focused = view_.activecontrol();
    if (!isinputfield(focused))
        return;
    if (key >= '0' && key <= '9')
        return;
    if (key == '-' && view_.text(focused).empty())
        return;
    if (key == enter) {
        view_.setactivecontrol(focused == Tcontrol::aedit   ? Tcontrol::Bedit
                               : focused == Tcontrol::Bedit ? Tcontrol::Cedit
                                                            : Tcontrol::gobtn);
    }
    key = 0;
}

} // namespace quotra
