#pragma once

#include "interaction/colour.h"

#include <array>
#include <string>
#include <string_view>

// The two windows as they are drawn, every part once: its name (the object
// name on the desktop, the element's id in the page), the part it sits in, its
// rectangle in that part's client area, its font, its text colour and its
// caption. The desktop builds its widgets from this table, the page's markup
// and style are written from it at build time (tools/makepage), and the tests
// read their rectangles from it. What a part does (limits, Tab stops,
// mnemonics) is in the same row, for the parts that take the focus.

namespace quotra {

// The focusable controls of the main window, and none, in the window's Tab
// order where there is one (the output fields and the step buttons are no
// Tab stops); each has its row in the design below.
enum class Tcontrol { none, aedit, Bedit, Cedit, xedit, yedit, upbtn, downbtn, resetbtn, gobtn, infobtn };

enum class Tcontrolkind {
    window,      // a top-level window: the main window sized by its client area, the help window by its outside
    groupbox,    // a titled frame around other parts
    statictext,  // a caption that takes no focus
    inputfield,  // a field the user types a number into
    outputfield, // a read-only field the program writes
    stepbutton,  // a picture button (the arrows)
    pushbutton,  // a button with a caption
    paintbox,    // the status area, drawn by the program
    memo,        // the help window's text
};

struct Trect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const Trect &, const Trect &) = default;
};

// The design's three typefaces; each view maps them to fonts of the same
// metrics that it has (the desktop by family substitutes, the page by its
// own web fonts).
enum class Tfontface { sansserif, serif, banner };

struct Tfont {
    Tfontface face = Tfontface::sansserif;
    int pixels = 13;
    bool bold = false;
    bool italic = false;
};

// One part of a window. `control` is none for the parts that take no focus;
// `labels` is the control a static text names, which a screen reader then
// announces by that text. A caption's "&" marks its mnemonic.
struct Tcontrolinfo {
    std::string_view name;
    std::string_view parent;
    Tcontrolkind kind;
    Trect rect;
    Tfont font;
    Tcolour colour;
    std::string_view caption = {};
    Tcontrol control = Tcontrol::none;
    // The controls' behaviour: how many characters the user may type or paste
    // into an input field (0: not an input field), whether Tab stops on it, and
    // the mnemonic, the lower-case letter that presses a button with Alt, and
    // plain while a push button has the focus (0: none). The picture buttons
    // have no caption to carry a mnemonic, and a keyboard user needs them too:
    // n and p, letters no other control uses. These are English's; another
    // language marks its own in its captions and translates the picture
    // buttons' letters (mnemonicof, controls.h).
    int maxlength = 0;
    bool tabstop = false;
    char mnemonic = 0;
    Tcontrol labels = Tcontrol::none;
};

namespace designfont {
inline constexpr Tfont window{Tfontface::sansserif, 13};
inline constexpr Tfont caption{Tfontface::sansserif, 17};
inline constexpr Tfont label{Tfontface::sansserif, 20, true};
inline constexpr Tfont infobutton{Tfontface::sansserif, 17, true};
inline constexpr Tfont helptext{Tfontface::serif, 17};
} // namespace designfont

// In the order the parts are made, stacked and read by a screen reader, each
// after the part it sits in, and a static text just before the control it
// names.
inline constexpr auto design = std::to_array<Tcontrolinfo>({
    {"Form1", "", Tcontrolkind::window, {0, 0, 553, 390}, designfont::window, clBlack, "Quotra"},
    {"GroupBox1", "Form1", Tcontrolkind::groupbox, {16, 88, 217, 177}, designfont::caption, clPurple, "input"},
    {"StaticText1", "GroupBox1", Tcontrolkind::statictext, {16, 32, 18, 28}, designfont::label, clBlue, "A",
     Tcontrol::none, 0, false, 0, Tcontrol::aedit},
    {"aedit", "GroupBox1", Tcontrolkind::inputfield, {40, 32, 121, 28}, designfont::caption, clBlack, "",
     Tcontrol::aedit, 9, true},
    {"StaticText2", "GroupBox1", Tcontrolkind::statictext, {16, 80, 17, 28}, designfont::label, clBlue, "B",
     Tcontrol::none, 0, false, 0, Tcontrol::Bedit},
    {"Bedit", "GroupBox1", Tcontrolkind::inputfield, {40, 80, 121, 28}, designfont::caption, clBlack, "",
     Tcontrol::Bedit, 9, true},
    {"StaticText3", "GroupBox1", Tcontrolkind::statictext, {16, 128, 18, 28}, designfont::label, clBlue, "C",
     Tcontrol::none, 0, false, 0, Tcontrol::Cedit},
    {"Cedit", "GroupBox1", Tcontrolkind::inputfield, {40, 128, 121, 28}, designfont::caption, clBlack, "",
     Tcontrol::Cedit, 6, true},
    {"GroupBox2", "Form1", Tcontrolkind::groupbox, {264, 88, 273, 177}, designfont::caption, clPurple, "solution"},
    {"StaticText4", "GroupBox2", Tcontrolkind::statictext, {16, 40, 15, 28}, designfont::label, clRed, "x",
     Tcontrol::none, 0, false, 0, Tcontrol::xedit},
    {"xedit", "GroupBox2", Tcontrolkind::outputfield, {40, 40, 121, 28}, designfont::caption, clBlack, "",
     Tcontrol::xedit},
    {"StaticText5", "GroupBox2", Tcontrolkind::statictext, {16, 96, 14, 28}, designfont::label, clRed, "y",
     Tcontrol::none, 0, false, 0, Tcontrol::yedit},
    {"yedit", "GroupBox2", Tcontrolkind::outputfield, {40, 96, 121, 28}, designfont::caption, clBlack, "",
     Tcontrol::yedit},
    {"StaticText6", "GroupBox2", Tcontrolkind::statictext, {200, 32, 28, 20}, designfont::window, clBlack, "next",
     Tcontrol::none, 0, false, 0, Tcontrol::upbtn},
    {"upbtn", "GroupBox2", Tcontrolkind::stepbutton, {200, 56, 41, 25}, designfont::window, clBlack, "",
     Tcontrol::upbtn, 0, false, 'n'},
    {"StaticText7", "GroupBox2", Tcontrolkind::statictext, {192, 112, 56, 20}, designfont::window, clBlack,
     "previous", Tcontrol::none, 0, false, 0, Tcontrol::downbtn},
    {"downbtn", "GroupBox2", Tcontrolkind::stepbutton, {200, 80, 41, 25}, designfont::window, clBlack, "",
     Tcontrol::downbtn, 0, false, 'p'},
    {"GroupBox3", "Form1", Tcontrolkind::groupbox, {16, 288, 313, 89}, designfont::caption, clPurple, "status"},
    {"msgbox", "GroupBox3", Tcontrolkind::paintbox, {8, 24, 297, 57}, designfont::caption, clBlack},
    {"resetbtn", "Form1", Tcontrolkind::pushbutton, {352, 336, 75, 41}, designfont::caption, clRed, "&reset",
     Tcontrol::resetbtn, 0, true, 'r'},
    {"gobtn", "Form1", Tcontrolkind::pushbutton, {456, 336, 75, 41}, designfont::caption, clBlue, "&solve",
     Tcontrol::gobtn, 0, true, 's'},
    {"infobtn", "Form1", Tcontrolkind::pushbutton, {480, 16, 59, 33}, designfont::infobutton, clYellow, "&info",
     Tcontrol::infobtn, 0, true, 'i'},
    // The help window is 480 x 477 outside, its frame included.
    {"infoform", "", Tcontrolkind::window, {0, 0, 480, 477}, designfont::window, clBlack, "info"},
    // A memo's caption is not drawn: it is the name a screen reader gives its text.
    {"Memo1", "infoform", Tcontrolkind::memo, {16, 16, 441, 417}, designfont::helptext, clMaroon, "help text"},
});

// The banner "A x + B y = C" across the top of the main window: each letter
// at its own place, its top at y = 20, in the banner face at 20 points
// (rounded to whole pixels at the screen's dots per inch: the one size in the
// windows that follows the screen), bold italic.
struct Tbannerletter {
    char letter;
    int left;
    Tcolour colour;
};
inline constexpr int bannertop = 20;
inline constexpr int bannerpoints = 20;
inline constexpr std::array<Tbannerletter, 7> banner{{
    {'A', 120, clBlue},
    {'x', 150, clRed},
    {'+', 180, clWhite},
    {'B', 210, clBlue},
    {'y', 240, clRed},
    {'=', 270, clWhite},
    {'C', 300, clBlue},
}};

// The banner's letters as one text, "A x + B y = C", for those who cannot
// see it.
[[nodiscard]] std::string bannertext();
// What the main window says of itself to assistive technology.
[[nodiscard]] std::string mainwindowdescription();

// The banner's font size in pixels at `dpi` dots per inch.
[[nodiscard]] constexpr int bannerpixels(int dpi)
{
    return (bannerpoints * dpi + 36) / 72;
}

// The row of a part by its name; nullptr for a name the design lacks.
[[nodiscard]] constexpr const Tcontrolinfo *designof(std::string_view name)
{
    for (const Tcontrolinfo &c : design) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

// A part's rectangle in its window's client area: its own, moved by those of
// the parts it sits in.
[[nodiscard]] constexpr Trect windowrect(const Tcontrolinfo &part)
{
    Trect r = part.rect;
    for (const Tcontrolinfo *p = designof(part.parent); p && p->kind != Tcontrolkind::window; p = designof(p->parent)) {
        r.left += p->rect.left;
        r.top += p->rect.top;
    }
    return r;
}

// A part's rectangle in the part it sits in, as a language that reads from
// right to left lays the main window out: mirrored, counted from the right
// edge of that part. The help window's text fills its window either way.
[[nodiscard]] constexpr Trect mirroredrect(const Tcontrolinfo &part)
{
    const Tcontrolinfo *parent = designof(part.parent);
    if (!parent || part.kind == Tcontrolkind::memo)
        return part.rect;
    Trect r = part.rect;
    r.left = parent->rect.width - part.rect.left - part.rect.width;
    return r;
}

// The rectangle of a part in the language the program speaks: the design's,
// or its mirror image for a right-to-left language.
[[nodiscard]] Trect placedrect(const Tcontrolinfo &part);

// Where the banner's letters start in a right-to-left language: the banner
// is mirrored as a whole, its letters still reading "A x + B y = C" from
// the left. `width` is the width of its last letter as drawn.
[[nodiscard]] constexpr int mirroredbannershift(int width)
{
    const int windowwidth = design[0].rect.width;
    const int start = banner.front().left;
    const int end = banner.back().left + width;
    return windowwidth - end - start;
}

// A caption without its mnemonic's mark: "&reset" is "reset", and
// "リセット(&R)" is "リセット" (a mark in brackets after the word, for a
// script whose letters no key types, goes with its brackets).
[[nodiscard]] std::string plaincaption(std::string_view caption);

// The name a screen reader speaks for a control, in the language the
// program speaks: its caption, or the caption of the static text that names
// it.
[[nodiscard]] std::string accessiblename(const Tcontrolinfo &control);

// Every part sits in one that is made before it, and the parts that name a
// control name one that exists; a window's rectangle is at (0, 0).
constexpr bool designagrees()
{
    for (std::size_t i = 0; i < design.size(); ++i) {
        const Tcontrolinfo &c = design[i];
        if ((c.kind == Tcontrolkind::window) != c.parent.empty())
            return false;
        if (c.kind == Tcontrolkind::window && (c.rect.left != 0 || c.rect.top != 0))
            return false;
        bool parentfound = c.parent.empty();
        for (std::size_t j = 0; j < i; ++j)
            parentfound = parentfound || design[j].name == c.parent;
        if (!parentfound)
            return false;
        for (std::size_t j = 0; j < design.size(); ++j) {
            if (j != i && design[j].name == c.name)
                return false;
        }
    }
    return true;
}
static_assert(designagrees());

} // namespace quotra
