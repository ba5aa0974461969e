#include "webui/keypress.h"

namespace quotra {

// The key press as the key rules read it (interaction/keys.h). Ctrl and Alt
// go by the key's place on the keyboard (its code), since Alt (Option on a
// Mac) may change the character. A character's key is the character (one
// code unit, or two for one beyond the first plane); every other key has a
// name ("Tab", "End").
Tkeypress keypressof(const dom::val &event)
{
    Tkeypress press;
    const std::string key = dom::text(event["key"]);
    const std::string code = dom::text(event["code"]);
    if (key == "Enter")
        press.named = Tnamedkey::enter;
    else if (key == "Backspace")
        press.named = Tnamedkey::backspace;
    else if (key == "Escape")
        press.named = Tnamedkey::escape;
    else if (key == "Tab")
        press.named = Tnamedkey::tab;
    else if (key == "Delete")
        press.named = Tnamedkey::del;
    const dom::val name(key);
    const int units = name["length"].as<int>();
    const int unicode = units > 0 ? name.call<int>("codePointAt", 0) : 0;
    if (units == 1 || (units == 2 && unicode > 0xffff))
        press.character = static_cast<char32_t>(unicode);
    if (code.size() == 4 && code.starts_with("Key"))
        press.letter = static_cast<char>(code[3] - 'A' + 'a');
    press.ctrl = event["ctrlKey"].as<bool>();
    press.alt = event["altKey"].as<bool>();
    return press;
}

} // namespace quotra
