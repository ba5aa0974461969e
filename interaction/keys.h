#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What arrives from the keyboard and input methods, reduced to what the key
// rules read, the same in every view. Each view fills a Tkeypress from its
// toolkit's key event; the rules say what the key types, and Tmainactions
// what the window does with it.

namespace quotra {

enum class Tnamedkey {
    none,      // a key that types its character, or nothing
    enter,     // Return or the keypad's Enter
    backspace,
    escape,
    tab,       // Tab or Shift+Tab
    del,       // Delete
};

struct Tkeypress {
    Tnamedkey named = Tnamedkey::none;
    char32_t character = 0; // the first character the key types, 0 for none
    // The letter of the key's place, 'a' to 'z', which Ctrl and Alt go by
    // whatever character the layout makes of them; 0 for a key that is no letter.
    char letter = 0;
    bool ctrl = false;
    bool alt = false;
};

// A character as the key filter takes it: itself up to 8 bits, '?' beyond.
[[nodiscard]] constexpr char eightbit(char32_t character)
{
    return character <= 0xff ? static_cast<char>(character) : '?';
}

// The character a key press types, or 0 for navigation and editing keys,
// which type none: Tab, Shift+Tab, Delete, the arrows, Home, End. Ctrl with a
// letter types its control character (Ctrl+V is 22), whatever text the
// platform attaches; Enter, Backspace and Esc type theirs even where the
// platform attaches no text to them (a browser does not).
[[nodiscard]] char typedcharacter(const Tkeypress &key);

// Alt with a key is a mnemonic, never a typed character (Ctrl+Alt, which
// some layouts use for more characters, is not).
[[nodiscard]] constexpr bool ismnemonickey(const Tkeypress &key)
{
    return key.alt && !key.ctrl;
}

// What is left of an edit that made `before` into `after` when the field
// holds at most `limit` characters (a character is a whole code point: an
// emoji counts once and is never cut in half). One edit replaces a single
// run of the old text by a run of new text; only as many whole characters of
// the new run are kept as fit. An edit that does not lengthen the text, or
// a text within the limit, is kept whole. `kept` is then the end of the new
// run, in bytes.
[[nodiscard]] std::string limitededit(std::string_view before, std::string_view after, std::size_t limit,
                                      std::size_t &kept);

} // namespace quotra
