/*
 * Derives from the design table what depends on the language spoken: names, mnemonics and
 * rectangles. Captions are translated before their "&" is looked for, because each language places
 * its own mark.
 */
#include "interaction/design.h"

#include "interaction/controls.h"
#include "interaction/language.h"
#include "interaction/messages.h"
#include "interaction/utf8.h"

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
    return translatedwith(mainwindowmessage, bannertext());
}

std::string plaincaption(std::string_view caption)
{
    const std::size_t bracket = caption.find("(&");
    // Only a bracket of exactly four bytes at the very end counts, such as "(&R)".
    if (bracket != std::string_view::npos && bracket + 4 == caption.size() && caption.back() == ')') {
        caption = caption.substr(0, bracket);
        while (caption.ends_with(' '))
            caption.remove_suffix(1);
    }
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Skips the mark and copies what follows, so "&&" gives "&"; a lone "&" at the end stays.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

std::string accessiblename(const Tcontrolinfo &control)
{
    if (!control.caption.empty())
        return plaincaption(translated(control.caption));
    for (const Tcontrolinfo &c : design) {
        // Without the first test, a part that is no control would match the first row that labels
        // nothing. For aedit this finds "A".
        if (c.labels != Tcontrol::none && c.labels == control.control)
            return plaincaption(translated(c.caption));
    }
    return {};
}

Trect placedrect(const Tcontrolinfo &part)
{
    return currentlanguage().righttoleft ? mirroredrect(part) : part.rect;
}

char32_t mnemonicof(const Tcontrolinfo &control)
{
    std::string_view marked;
    if (!control.caption.empty()) {
        const std::string_view caption = translated(control.caption);
        const std::size_t amp = caption.find('&');
        if (amp != std::string_view::npos)
            marked = caption.substr(amp + 1);
    } else if (control.mnemonic) {
        marked = translated(keycontext, std::string_view(&control.mnemonic, 1));
    }
    std::size_t at = 0;
    // 0 also covers a caption with no "&" or with nothing after it.
    return marked.empty() ? 0 : lowercase(nextcharacter(marked, at));
}

} // namespace quotra
