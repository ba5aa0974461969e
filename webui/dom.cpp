#include "webui/dom.h"

#include "interaction/utf8.h"

namespace quotra::dom {

val document()
{
    return val::global("document");
}

val window()
{
    return val::global("window");
}

val byid(std::string_view id)
{
    return document().call<val>("getElementById", std::string(id));
}

std::string id(const val &element)
{
    // An element search such as closest() gives null when nothing matches, and reading a property
    // of null would throw.
    if (element.isNull() || element.isUndefined())
        return {};
    val name = element["id"];
    // The document, a keydown's currentTarget here, has no id: it reads as undefined and becomes
    // an empty string.
    return name.isString() ? name.as<std::string>() : std::string();
}

std::string text(const val &string)
{
    if (!string.isString())
        return {};
    // In a Unicode expression a surrogate pair is one character, so only a
    // lone half is of the surrogates' category. (The runtime's own encoder
    // would pair a lone half with whatever follows.)
    static const val lone = val::global("RegExp").new_(std::string("\\p{Cs}"), std::string("gu"));
    return string.call<val>("replace", lone, std::string("?")).as<std::string>();
}

int unitcount(std::string_view text)
{
    int units = 0;
    for (std::size_t at = 0; at < text.size();)
        units += nextcharacter(text, at) > 0xffff ? 2 : 1;
    return units;
}

void listen(const val &target, const char *type, bool capture)
{
    target.call<void>("addEventListener", std::string(type), val::module_property("quotraevent"), capture);
}

void settextcontent(val element, std::string_view text)
{
    element.set("textContent", std::string(text));
}

void setleaving(val window, bool leaving)
{
    window["classList"].call<void>("toggle", std::string("leaving"), leaving);
}

void settlelater()
{
    val::global("quotraPage").call<void>("settlelater");
}

} // namespace quotra::dom
