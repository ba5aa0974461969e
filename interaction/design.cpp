#include "interaction/design.h"

namespace quotra {

std::string bannertext()
{
    std::string text;
    for (const Tbannerletter &l : banner) {
        if (!text.empty())
            text += ' ';
        text += l.letter;
    }
    return text;
}

std::string mainwindowdescription()
{
    return "Solves " + bannertext() + " for integers x and y. The banner reads: " + bannertext() + ".";
}

std::string plaincaption(std::string_view caption)
{
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

std::string accessiblename(const Tcontrolinfo &control)
{
    if (!control.caption.empty())
        return plaincaption(control.caption);
    for (const Tcontrolinfo &c : design) {
        if (c.labels != Tcontrol::none && c.labels == control.control)
            return plaincaption(c.caption);
    }
    return {};
}

} // namespace quotra
