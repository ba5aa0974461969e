#include "webui/dom.h"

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
    if (element.isNull() || element.isUndefined())
        return {};
    val name = element["id"];
    return name.isString() ? name.as<std::string>() : std::string();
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
