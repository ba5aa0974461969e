// Writes the web page's windows from the design (interaction/design.h), so
// that the page and the desktop draw the same parts at the same places:
//   windows.html  the two windows' markup, which the page's index.html holds
//   design.css    where each part is, its font and its colour, ahead of the
//                 page's own style (data/web/quotra-page.css)
//   design.json   every part's rectangle in its window, for the page's tests
//   makepage FOLDER

#include "interaction/arrowpicture.h"
#include "interaction/contrast.h"
#include "interaction/controls.h"
#include "interaction/design.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

using namespace quotra;

namespace {

// The page draws each window in a frame of its own: a border of a pixel and
// a title bar above the client area. The desk holds both windows, the help
// window above the main one and overlapping it as it opens, with room for
// their shadows.
constexpr int border = 1;
constexpr int titlebar = 24;
struct Tdeskplace {
    std::string_view window;
    int left;
    int top;
};
constexpr std::array<Tdeskplace, 2> deskplaces{{{"Form1", 0, 48}, {"infoform", 38, 0}}};
constexpr int deskright = 3;
constexpr int deskbottom = 11;

std::string hex(Tcolour c)
{
    char out[8];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", c.red, c.green, c.blue);
    return out;
}

std::string px(int n)
{
    return n == 0 ? "0" : std::to_string(n) + "px";
}

std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The CSS selector of an element by its id. (Built by appending: GCC 12
// warns falsely of overlapping copies in "#" + a string at -O2.)
std::string selector(std::string_view name)
{
    std::string s("#");
    s += name;
    return s;
}

// A banner letter's element: "bannerA", and for the signs "bannerplus" and
// "bannereq".
std::string bannerid(const Tbannerletter &l)
{
    return l.letter == '+' ? "bannerplus" : l.letter == '=' ? "bannereq" : "banner" + std::string(1, l.letter);
}

// The page's web fonts, with the metrics of the design's faces.
std::string family(Tfontface face)
{
    return face == Tfontface::serif ? "\"Quotra Serif\", serif" : "\"Quotra Sans\", sans-serif";
}

// The font as longhands, so that the page's own style keeps its line heights.
std::string fontrules(const Tfont &f)
{
    return "font-family: " + family(f.face) + "; font-size: " + px(f.pixels) + "; font-weight: " +
           (f.bold ? "700" : "400") + "; font-style: " + (f.italic ? "italic" : "normal") + ";";
}

// A window's outer size in the page, its frame included. The main window is
// designed by its client area, the help window by its outside.
Trect outer(const Tcontrolinfo &window)
{
    if (window.name == "infoform")
        return window.rect;
    return {0, 0, window.rect.width + 2 * border, window.rect.height + titlebar + 2 * border};
}

// The text of a caption with its mnemonic underlined: "&reset" is <u>r</u>eset.
std::string markedcaption(std::string_view caption)
{
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            out += "<u>" + escaped(caption.substr(i + 1, 1)) + "</u>";
            ++i;
        } else {
            out += escaped(caption.substr(i, 1));
        }
    }
    return out;
}

std::string shortcut(char mnemonic)
{
    return std::string("Alt+") + static_cast<char>(mnemonic - 'a' + 'A');
}

std::string arrowsvg(Tarrowdirection direction)
{
    std::ostringstream svg;
    svg << "<svg class=\"arrow\" viewBox=\"0 0 " << arrowwidth << ' ' << arrowheight << "\" width=\"" << arrowwidth
        << "\" height=\"" << arrowheight << "\" aria-hidden=\"true\" focusable=\"false\">";
    const std::vector<Tarrowrun> runs = arrowpicture(direction);
    for (const Tcolour colour : {clRed, clFuchsia, clPurple}) {
        svg << "<path fill=\"" << hex(colour) << "\" d=\"";
        for (const Tarrowrun &r : runs) {
            if (r.colour == colour)
                svg << 'M' << r.left << ' ' << r.top << 'h' << r.width << "v1h-" << r.width << 'z';
        }
        svg << "\"/>";
    }
    svg << "</svg>";
    return svg.str();
}

// The last input field in the Tab order is where Enter solves; in the others
// it goes on to the next field.
bool lastinput(Tcontrol control)
{
    Tcontrol last = Tcontrol::none;
    for (const Tcontrolinfo &c : controls) {
        if (c.kind == Tcontrolkind::inputfield)
            last = c.control;
    }
    return control == last;
}

void markup(std::ostream &html, const Tcontrolinfo &part, const std::string &indent);

void children(std::ostream &html, std::string_view parent, const std::string &indent)
{
    for (const Tcontrolinfo &c : design) {
        if (c.parent == parent)
            markup(html, c, indent);
    }
}

void markup(std::ostream &html, const Tcontrolinfo &part, const std::string &indent)
{
    const std::string name(part.name);
    switch (part.kind) {
    case Tcontrolkind::window:
        break;
    case Tcontrolkind::groupbox:
        html << indent << "<div id=\"" << name << "\" class=\"groupbox\" role=\"group\" aria-labelledby=\"" << name
             << "caption\">\n";
        html << indent << "  <span id=\"" << name << "caption\" class=\"caption\">" << escaped(part.caption)
             << "</span>\n";
        children(html, part.name, indent + "  ");
        html << indent << "</div>\n";
        break;
    case Tcontrolkind::statictext: {
        // A text that names a field is its label; the step buttons carry
        // their own names, and the text beside them is only seen.
        const Tcontrolinfo *named = controlinfo(part.labels);
        if (named && isfield(named->control))
            html << indent << "<label id=\"" << name << "\" for=\"" << named->name << "\">"
                 << escaped(part.caption) << "</label>\n";
        else
            html << indent << "<span id=\"" << name << "\" aria-hidden=\"true\">" << escaped(part.caption)
                 << "</span>\n";
        break;
    }
    case Tcontrolkind::inputfield:
        // No maxlength: it counts the page's string units, two for an emoji.
        // The program keeps each field to its length in characters.
        html << indent << "<input id=\"" << name
             << "\" type=\"text\" inputmode=\"text\" enterkeyhint=\"" << (lastinput(part.control) ? "go" : "next")
             << "\" autocomplete=\"off\" autocorrect=\"off\" autocapitalize=\"off\" spellcheck=\"false\">\n";
        break;
    case Tcontrolkind::outputfield:
        html << indent << "<input id=\"" << name << "\" type=\"text\" readonly tabindex=\"-1\" autocomplete=\"off\">\n";
        break;
    case Tcontrolkind::stepbutton:
        html << indent << "<button id=\"" << name << "\" class=\"stepbutton\" type=\"button\" tabindex=\"-1\" aria-label=\""
             << escaped(accessiblename(part)) << "\" aria-keyshortcuts=\"" << shortcut(part.mnemonic) << "\">"
             << arrowsvg(arrowof(part.control))
             << "</button>\n";
        break;
    case Tcontrolkind::pushbutton:
        html << indent << "<button id=\"" << name << "\" class=\"pushbutton\" type=\"button\" aria-keyshortcuts=\""
             << shortcut(part.mnemonic) << "\">" << markedcaption(part.caption) << "</button>\n";
        break;
    case Tcontrolkind::paintbox:
        // The picture is seen; what a screen reader reads of it is the
        // status region under it, which holds the message as text ("solution
        // found, x 2, y -1") at the picture's place, so that a reader that
        // goes by what is on screen finds it there.
        // (In a paragraph of its own: a screen reader reads a status bar's
        // items, not text of its own.)
        html << indent << "<div id=\"status\" role=\"status\"><p id=\"statustext\"></p></div>\n";
        html << indent << "<canvas id=\"" << name << "\" width=\"" << part.rect.width << "\" height=\""
             << part.rect.height << "\" aria-hidden=\"true\"></canvas>\n";
        break;
    case Tcontrolkind::memo:
        html << indent << "<textarea id=\"" << name << "\" readonly aria-label=\"" << escaped(accessiblename(part))
             << "\"></textarea>\n";
        break;
    }
}

// A window: its title bar (the main window's with the program's icon), then
// its client area. The main window's title is the page's heading.
void window(std::ostream &html, const Tcontrolinfo &w, bool main)
{
    const std::string name(w.name);
    const std::string heading = main ? "h1" : "h2";
    html << "      <section id=\"" << name << "\" class=\"window\"" << (main ? "" : " role=\"dialog\"")
         << " aria-labelledby=\"" << name << "title\"" << (main ? "" : " hidden") << ">\n";
    html << "        <div class=\"titlebar\">\n";
    if (main)
        html << "          <img class=\"titleicon\" src=\"favicon.png\" alt=\"\" width=\"16\" height=\"16\">\n";
    html << "          <" << heading << " id=\"" << name << "title\" class=\"title\">" << escaped(w.caption) << "</"
         << heading << ">\n";
    html << "          <button id=\"" << name
         << "close\" class=\"closebox\" type=\"button\" tabindex=\"-1\" aria-label=\"Close " << escaped(w.caption)
         << "\">&#x2715;</button>\n";
    html << "        </div>\n";
    html << "        <div" << (main ? " id=\"" + name + "client\"" : "") << " class=\"client\">\n";
    if (main) {
        // One picture to a screen reader, named by its letters.
        html << "          <div id=\"banner\" role=\"img\" aria-label=\"" << escaped(bannertext()) << "\">";
        for (const Tbannerletter &l : banner)
            html << "<span id=\"" << bannerid(l) << "\" aria-hidden=\"true\">" << escaped(std::string(1, l.letter)) << "</span>";
        html << "</div>\n";
    }
    children(html, w.name, "          ");
    html << "        </div>\n";
    html << "      </section>\n";
}

void rule(std::ostream &css, const std::string &selector, const std::string &body)
{
    css << selector << " { " << body << " }\n";
}

std::string place(const Trect &r)
{
    return "left: " + px(r.left) + "; top: " + px(r.top) + "; width: " + px(r.width) + "; height: " + px(r.height) + ";";
}

void style(std::ostream &css)
{
    css << "/* Written by tools/makepage from the windows' design: do not edit. */\n";
    int deskwidth = 0;
    int deskheight = 0;
    for (const Tdeskplace &d : deskplaces) {
        const Tcontrolinfo &w = *designof(d.window);
        const Trect o = outer(w);
        deskwidth = std::max(deskwidth, d.left + o.width);
        deskheight = std::max(deskheight, d.top + o.height);
        rule(css, selector(w.name), place({d.left, d.top, o.width, o.height}));
        if (w.name == "Form1")
            rule(css, selector(w.name) + " .client", "width: " + px(w.rect.width) + "; height: " + px(w.rect.height) + ";");
    }
    const std::string desk = "width: " + px(deskwidth + deskright) + "; height: " + px(deskheight + deskbottom) + ";";
    rule(css, "#deskroom, #desk", desk);
    // Every window's text, the error box's too, in the windows' font.
    rule(css, ".window", fontrules(designof("Form1")->font));

    rule(css, "#banner span", "top: " + px(bannertop) + "; " + fontrules({Tfontface::banner, bannerpixels(96), true, true}));
    for (const Tbannerletter &l : banner)
        rule(css, selector(bannerid(l)), "left: " + px(l.left) + "; color: " + hex(l.colour) + ";");

    for (const Tcontrolinfo &c : design) {
        if (c.kind == Tcontrolkind::window)
            continue;
        const std::string sel = selector(c.name);
        std::string body = place(c.rect) + " " + fontrules(c.font) + " color: " + hex(c.colour) + ";";
        // A static text is one line that fills its height.
        if (c.kind == Tcontrolkind::statictext)
            body += " line-height: " + px(c.rect.height) + ";";
        if (c.kind == Tcontrolkind::groupbox) {
            rule(css, sel, place(c.rect));
            rule(css, sel + "caption", fontrules(c.font) + " color: " + hex(c.colour) + ";");
            continue;
        }
        rule(css, sel, body);
        if (c.kind == Tcontrolkind::paintbox)
            rule(css, "#status", place(c.rect) + " " + fontrules(c.font));
    }

    // Where more contrast is asked for, each pale text in its stronger shade;
    // the frames take the desktop's stronger grey, by name, in the page's
    // hand-written style.
    rule(css, ":root", "--strongerframe: " + hex(strongerframe) + ";");
    css << "@media (prefers-contrast: more) {\n";
    auto stronger = [&css](const std::string &sel, Tcolour colour) {
        if (strongercolour(colour) != colour)
            rule(css, "  " + sel, "color: " + hex(strongercolour(colour)) + ";");
    };
    for (const Tbannerletter &l : banner)
        stronger(selector(bannerid(l)), l.colour);
    for (const Tcontrolinfo &c : design) {
        if (c.kind != Tcontrolkind::window)
            stronger(selector(c.name) + (c.kind == Tcontrolkind::groupbox ? "caption" : ""), c.colour);
    }
    css << "}\n";
}

void json(std::ostream &out)
{
    out << "{\n  \"windows\": {";
    bool first = true;
    for (const Tcontrolinfo &w : design) {
        if (w.kind != Tcontrolkind::window)
            continue;
        const Trect o = outer(w);
        out << (first ? "" : ",") << "\n    \"" << w.name << "\": {\"caption\": \"" << escaped(w.caption)
            << "\", \"size\": [" << w.rect.width << ", " << w.rect.height << "], \"outer\": [" << o.width << ", "
            << o.height << "]}";
        first = false;
    }
    out << "\n  },\n  \"parts\": {";
    first = true;
    for (const Tcontrolinfo &c : design) {
        if (c.kind == Tcontrolkind::window)
            continue;
        const Trect r = windowrect(c);
        const Tcontrolinfo *w = &c;
        while (w->kind != Tcontrolkind::window)
            w = designof(w->parent);
        out << (first ? "" : ",") << "\n    \"" << c.name << "\": {\"window\": \"" << w->name << "\", \"rect\": ["
            << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "]}";
        first = false;
    }
    out << "\n  }\n}\n";
}

bool write(const std::string &path, const std::string &text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) {
        std::cerr << "makepage: could not write " << path << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: makepage FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::ostringstream html;
    std::ostringstream css;
    std::ostringstream data;
    window(html, *designof("Form1"), true);
    html << '\n';
    window(html, *designof("infoform"), false);
    style(css);
    json(data);
    const bool ok = write(folder + "/windows.html", html.str()) && write(folder + "/design.css", css.str()) &&
                    write(folder + "/design.json", data.str());
    return ok ? 0 : 1;
}
