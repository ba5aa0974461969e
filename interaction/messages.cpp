/*
 * Walks the caption, control, status and help-text tables in turn, then appends the single
 * messages, and returns one flat list that pairs each English text with a note for its translator
 * and the place it appears. Two small filters drop the table entries with nothing to translate.
 * The entries hold views, not copies, so the tables must outlive the list. Nothing is merged: a
 * text that stands twice in the tables is listed twice.
 */
#include "interaction/messages.h"

#include "interaction/controls.h"
#include "interaction/design.h"
#include "interaction/infotext.h"
#include "interaction/statusline.h"


namespace quotra {

namespace {

// The design's captions that are words: not the window's title (the
// program's name), not the letters A, B, C, x and y (the equation's).
bool isword(const Tcontrolinfo &part)
{
    // The size test drops empty captions along with the one-letter ones, so a control without a
    // caption never yields an entry here.
    return part.caption.size() > 1 && part.caption != "Quotra";
}

// Lines of the help text that hold no words (blank, or the equation, whose
// letters stand alone) need no translation.
bool haswords(std::string_view line)
{
    // ASCII letters are enough because the lines tested are the English originals.
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // Two letters side by side make a word: "A x + B y = C" has none and is skipped. Starting at 1
    // keeps line[i - 1] in range, and an empty line never enters the loop.
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (letter(line[i - 1]) && letter(line[i]))
            return true;
    }
    return false;
}

} // namespace

std::vector<Ttranslatable> translatabletexts()
{
    std::vector<Ttranslatable> texts;
    for (const Tcontrolinfo &part : design) {
        if (!isword(part))
            continue;
        // True for the help window itself as well as for the controls directly on it.
        const bool help = part.name == "infoform" || part.parent == "infoform";
        // The fallback note, kept by every kind that the branches below don't name. The window
        // branch can speak of the help window because isword has already dropped the caption
        // "Quotra".
        std::string_view note = "A caption; it must fit its control as the English does.";
        if (part.kind == Tcontrolkind::pushbutton)
            note = "A button; \"&\" marks the letter that presses it with Alt, one not marked on another button "
                   "or taken by the arrows' keys.";
        else if (part.kind == Tcontrolkind::memo)
            note = "What a screen reader calls the help window's text; it is not shown.";
        else if (part.kind == Tcontrolkind::window)
            note = "The help window's title.";
        texts.push_back({{}, part.caption, note, help ? Twhere::infowindow : Twhere::mainwindow});
    }
    for (const Tcontrolinfo &c : controls) {
        // A button with a caption carries its letter in it, after the "&", so only captionless
        // controls need an entry for the letter.
        if (c.caption.empty() && c.mnemonic) {
            // The view points at the mnemonic inside the table, which is why the loop takes c by
            // reference; a view into a loop copy would dangle. The context keeps a bare "n"
            // distinct from any other text.
            texts.push_back({keycontext, std::string_view(&c.mnemonic, 1),
                             "The one letter that presses an arrow button with Alt: \"n\" for next, \"p\" for "
                             "previous, the first letter of the word beside it where it is free.",
                             Twhere::mainwindow});
        }
    }
    for (const std::string_view text : statustexts) {
        // The blank message must stay out: in a gettext catalogue the empty text is the key of the
        // header entry.
        if (!text.empty())
            texts.push_back({{}, text, "A message of the status line; it must fit on one line.", Twhere::mainwindow});
    }
    texts.push_back({{}, mainwindowmessage, "What a screen reader says of the main window; both %s are the banner.",
                     Twhere::mainwindow});
    for (const std::string_view line : infolines) {
        if (haswords(line))
            texts.push_back({{}, line, "A line of the help text; it must fit the help window's width.",
                             Twhere::infowindow});
    }
    texts.push_back({{}, conversionmessage, "The error report for a text that is not a number; %s is that text.",
                     Twhere::report});
    texts.push_back({{}, "Integer overflow", "The error report for a step beyond the 32-bit integers.",
                     Twhere::report});
    // From here on, placeholders are numbered, so a translation can change their order.
    texts.push_back({{}, commandlinehelp,
                     "What quotra --help prints; %1 is the program's name. Keep the options and the names in capitals "
                     "as they are, and each line within 80 columns.",
                     Twhere::commandline});
    texts.push_back({{}, commandlineargument,
                     "The answer to an argument on the command line; %1 is the program's name, %2 the argument.",
                     Twhere::commandline});
    texts.push_back({{}, commandlineoption,
                     "The answer to an unknown option; %1 is the program's name, %2 Qt's own sentence about it.",
                     Twhere::commandline});
    texts.push_back({{}, launchername, "What the desktop's menu says Quotra is, under its name.", Twhere::launcher});
    texts.push_back({{}, launchersummary, "One line on Quotra in the desktop's menu and in software centres.",
                     Twhere::launcher});
    texts.push_back({{}, installerrunning,
                     "The Windows installer, while Quotra runs. Name the Retry button as Windows names it in the "
                     "language.",
                     Twhere::installer});
    texts.push_back({{}, installerinuse, "The Windows uninstaller, when Quotra is in use; %1 is its file.",
                     Twhere::installer});
    return texts;
}

} // namespace quotra
