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
