#include "interaction/statusline.h"

#include "interaction/language.h"

namespace quotra {

void Tstatusline::showstatus(std::uint8_t index, Tcolour colour)
{
    // Callers pass 0 to 10 only; anything larger would read past the table.
    if (index != 0 && index <= statustexts.size()) {
        statusindex_ = index;
        statuscolour_ = colour;
    }
    canvas_.fillrect(0, 0, canvas_.width(), canvas_.height());
    canvas_.setfontcolour(statuscolour_);
    canvas_.textout(10, 10, statustext());
}

std::string_view Tstatusline::statustext() const
{
    return translated(statustexts[statusindex_ - 1]);
}

} // namespace quotra
