#include "webui/errorreport.h"

#include "interaction/formatnames.h"
#include "webui/dom.h"

namespace quotra {

namespace {

using dom::val;

// The program's file in the page.
constexpr std::string_view programfile = "quotra.wasm";

// The element focused before the box opened, to have the focus back.
val &focusbefore()
{
    static val focus = val::null();
    return focus;
}

// One UTF-8 sequence of `text` from `at`, as a code point; `at` moves past it.
// A broken sequence counts as one replacement character.
char32_t nextcodepoint(std::string_view text, std::size_t &at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    const int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xe ? 2 : (lead >> 3) == 0x1e ? 3 : -1;
    if (extra < 0 || at + static_cast<std::size_t>(extra) >= text.size()) {
        ++at;
        return 0xfffd;
    }
    char32_t u = lead & (0x3f >> extra);
    for (int i = 1; i <= extra; ++i) {
        const unsigned char c = byte(at + static_cast<std::size_t>(i));
        if ((c & 0xc0) != 0x80) {
            ++at;
            return 0xfffd;
        }
        u = (u << 6) | (c & 0x3f);
    }
    at += static_cast<std::size_t>(extra) + 1;
    return u;
}

std::string utf8(char32_t u)
{
    std::string s;
    if (u < 0x80) {
        s += static_cast<char>(u);
    } else if (u < 0x800) {
        s += static_cast<char>(0xc0 | (u >> 6));
        s += static_cast<char>(0x80 | (u & 0x3f));
    } else if (u < 0x10000) {
        s += static_cast<char>(0xe0 | (u >> 12));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3f));
        s += static_cast<char>(0x80 | (u & 0x3f));
    } else {
        s += static_cast<char>(0xf0 | (u >> 18));
        s += static_cast<char>(0x80 | ((u >> 12) & 0x3f));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3f));
        s += static_cast<char>(0x80 | (u & 0x3f));
    }
    return s;
}

// Unicode's category Cf, as the browser knows it.
bool isformatcharacter(char32_t u)
{
    static val cf = val::global("RegExp").new_(std::string("^\\p{Cf}$"), std::string("u"));
    return cf.call<bool>("test", utf8(u));
}

// What the box shows of one character of the user's text.
std::string visible(char32_t u)
{
    if (u < 0x20)
        return utf8(0x2400 + u); // the control pictures: NUL is U+2400
    if (u == 0x7f)
        return utf8(0x2421);
    if (u >= 0x80 && u < 0xa0)
        return utf8(0xfffd); // C1 controls have no pictures
    if (isformatcharacter(u))
        return formatstandin(u);
    return utf8(u);
}

void openbox(const std::string &text, const std::string &before, const std::string &user, const std::string &after)
{
    val box = dom::byid("errorbox");
    if (box["open"].as<bool>())
        return; // one box at a time: the first error is the one reported
    focusbefore() = dom::document()["activeElement"];
    dom::settextcontent(dom::byid("errorcaption"), programtitle(programfile));
    // The user's text in an isolate of its own: it cannot turn the sentence.
    val paragraph = dom::byid("errortext");
    dom::settextcontent(paragraph, before);
    if (!user.empty() || !after.empty()) {
        val isolate = dom::document().call<val>("createElement", std::string("bdi"));
        dom::settextcontent(isolate, user);
        paragraph.call<void>("append", isolate, after);
    }
    paragraph.set("title", text);
    box.call<void>("showModal");
    dom::byid("errorok").call<void>("focus");
    // What a screen reader reads as the box takes the keyboard.
    dom::settextcontent(dom::byid("alert"), programtitle(programfile) + ": " + text);
}

} // namespace

std::string errorreporttext(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && text.back() > '.')
        text += '.';
    return text;
}

std::string programtitle(std::string_view programfile)
{
    const std::size_t slash = programfile.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? programfile : programfile.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    std::string title(name);
    for (std::size_t i = 1; i < title.size(); ++i) {
        if (title[i] >= 'A' && title[i] <= 'Z')
            title[i] = static_cast<char>(title[i] - 'A' + 'a');
    }
    return title;
}

void showerrorreport(std::string_view message)
{
    const std::string text = errorreporttext(message);
    openbox(text, text, {}, {});
}

void showconversionerror(const Tconversionerror &error)
{
    std::string shown;
    for (std::size_t at = 0; at < error.input().size();)
        shown += visible(nextcodepoint(error.input(), at));
    // The message around the text, as the conversion words it.
    const std::string frame = Tconversionerror::messagefor("");
    const std::size_t hole = frame.find("''") + 1;
    const std::string text = errorreporttext(Tconversionerror::messagefor(shown));
    openbox(text, frame.substr(0, hole), shown, errorreporttext(frame.substr(hole)));
}

// The focus goes back at once: a key that follows the answer at once must
// find it where it was (the box's close event comes a moment later).
void closeerrorreport()
{
    dom::byid("errorbox").call<void>("close");
    returnfromerrorreport();
}

bool errorreportshown()
{
    return dom::byid("errorbox")["open"].as<bool>();
}

// Called as the box closes (its close event, main.cpp): the focus goes back
// where it was, and the alert region empties.
void returnfromerrorreport()
{
    val &focus = focusbefore();
    if (errorreportshown() || focus.isNull())
        return; // answered already, or a box opened again since
    dom::settextcontent(dom::byid("alert"), "");
    if (!focus.isUndefined())
        focus.call<void>("focus");
    focus = val::null();
}

} // namespace quotra
