#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

// The page's elements as the windows use them. Texts are UTF-8 on this side
// and the page's own strings on the other; the windows write text, never HTML.
namespace quotra::dom {

using emscripten::val;

[[nodiscard]] val document();
[[nodiscard]] val window();
// The element of that id; the page holds every one the windows name.
[[nodiscard]] val byid(std::string_view id);
[[nodiscard]] std::string id(const val &element);
// A string of the page's (a field's value, typed or pasted text) as UTF-8, ""
// for what is no string. A lone surrogate, which a paste can bring and no
// character encodes, is a '?', as the desktop shows it.
[[nodiscard]] std::string text(const val &string);
// How many of the page's string units (UTF-16) the UTF-8 text is.
[[nodiscard]] int unitcount(std::string_view text);
// Calls the program's event handler (quotraevent, bound in main.cpp) for
// each of the element's events of that type.
void listen(const val &target, const char *type, bool capture = false);
void settextcontent(val element, std::string_view text);

// A window that has closed is unseen at once (its "leaving" mark) but leaves
// the page only as the page settles, a moment after the focus has moved out
// of it (quotraPage.settlelater, which calls the program's settle()).
void setleaving(val window, bool leaving);
void settlelater();

} // namespace quotra::dom
