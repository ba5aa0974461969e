#include "webui/msgbox.h"

#include "interaction/contrast.h"

#include <cmath>
#include <string>

namespace quotra {

namespace {

std::string csscolour(Tcolour c)
{
    // By hand: the C library's formatted printing would bring its floating
    // point along into the program.
    static constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t part : {c.red, c.green, c.blue}) {
        text += digits[part >> 4];
        text += digits[part & 15];
    }
    return text;
}

dom::val watchedquery(const char *query)
{
    dom::val list = dom::window().call<dom::val>("matchMedia", std::string(query));
    list.call<void>("addEventListener", std::string("change"), dom::val::module_property("quotraevent"));
    return list;
}

} // namespace

Tmsgbox::Tmsgbox()
    : canvas_(dom::byid("msgbox")), context_(canvas_.call<dom::val>("getContext", std::string("2d"))),
      forced_(watchedquery("(forced-colors: active)")), morecontrast_(watchedquery("(prefers-contrast: more)"))
{
    fittoscreen();
}

void Tmsgbox::fittoscreen()
{
    // The screen's pixels to one of the area's CSS pixels: the device pixel
    // ratio, times the page's scale where it shows the windows scaled down
    // (a phone, a narrow or zoomed window), times any zoom the ratio leaves
    // out (WebKit's).
    const double ratio = dom::window()["devicePixelRatio"].as<double>();
    const dom::val page = dom::val::global("quotraPage");
    const double pixels = ratio * page.call<double>("scale") * page.call<double>("unseenzoom");
    if (pixels != pixels_) {
        pixels_ = pixels;
        canvas_.set("width", static_cast<int>(std::lround(width() * pixels)));
        canvas_.set("height", static_cast<int>(std::lround(height() * pixels)));
        context_.call<void>("setTransform", pixels, 0, 0, pixels, 0, 0);
    }
    if (ratio == ratio_)
        return;
    ratio_ = ratio;
    // A move to a screen of another scale, or browser zoom, changes the ratio
    // with or without a resize: the query of this ratio tells (once) when it
    // no longer holds. A new scale of the page comes with a resize.
    // The query is kept: a browser may forget one nobody holds, listeners and all.
    dom::val once = dom::val::object();
    once.set("once", true);
    // The ratio written as the browser writes it, which matches it exactly
    // (six decimals would round a ratio such as 1.1111111 away from itself).
    const std::string written = dom::val::global("String")(ratio).as<std::string>();
    query_ = dom::window().call<dom::val>("matchMedia", "(resolution: " + written + "dppx)");
    query_.call<void>("addEventListener", std::string("change"), dom::val::module_property("quotraevent"), once);
}

void Tmsgbox::fillrect(int left, int top, int right, int bottom)
{
    // The group box's own face, as the page's style gives it.
    dom::val style = dom::window().call<dom::val>("getComputedStyle", canvas_);
    context_.set("fillStyle", style["backgroundColor"]);
    context_.call<void>("fillRect", left, top, right - left, bottom - top);
}

// In a forced-colours mode (high contrast) the text takes the system's text
// colour, as every other text of the page does, so that it stays readable
// on the system's background.
// Where more contrast is asked for, in the stronger shade of its colour.
void Tmsgbox::setfontcolour(Tcolour colour)
{
    if (forced_["matches"].as<bool>())
        context_.set("fillStyle", dom::window().call<dom::val>("getComputedStyle", canvas_)["color"]);
    else
        context_.set("fillStyle", csscolour(morecontrast_["matches"].as<bool>() ? strongercolour(colour) : colour));
}

// The font as the page's style gives it, from its longhands: the shorthand
// reads as the empty string in some states (Chromium's own high contrast),
// and a canvas given that keeps its default, 10px sans-serif.
void Tmsgbox::textout(int x, int y, std::string_view text)
{
    dom::val style = dom::window().call<dom::val>("getComputedStyle", canvas_);
    context_.set("font", style["fontStyle"].as<std::string>() + " " + style["fontWeight"].as<std::string>() + " " +
                             style["fontSize"].as<std::string>() + " " + style["fontFamily"].as<std::string>());
    context_.set("textBaseline", std::string("top"));
    context_.call<void>("fillText", std::string(text), x, y);
}

} // namespace quotra
