#include "interaction/conversion.h"
#include "interaction/mainactions.h"

namespace quotra {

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
