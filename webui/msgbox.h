#pragma once

#include "interaction/design.h"
#include "interaction/view.h"
#include "webui/dom.h"

namespace quotra {

// The status area: the page's <canvas id="msgbox">, the design's size in CSS pixels, its
// picture kept at the screen's own pixels (the device pixel ratio, which
// browser zoom changes too, and the page's scale of the windows) so that the
// text stays crisp.
class Tmsgbox : public Tcanvas {
public:
    Tmsgbox();

    int width() const override { return designof("msgbox")->rect.width; }
    int height() const override { return designof("msgbox")->rect.height; }
    void fillrect(int left, int top, int right, int bottom) override;
    void setfontcolour(Tcolour colour) override;
    void textout(int x, int y, std::string_view text) override;

    // Sizes the picture for the current device pixel ratio and scale, when
    // they changed since the last call (which empties it: the area is drawn
    // again after).
    void fittoscreen();

private:
    dom::val canvas_;
    dom::val context_;
    dom::val query_ = dom::val::null(); // whether the device pixel ratio is still ratio_
    // High contrast and more contrast, each switched on or off at any time:
    // the area is drawn again in the colours they give (kept, as query_ is).
    dom::val forced_;
    dom::val morecontrast_;
    double ratio_ = 0;  // the device pixel ratio the query watches
    double pixels_ = 0; // the screen's pixels to a CSS pixel the picture is for
};

} // namespace quotra
