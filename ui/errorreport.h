#pragma once

#include "interaction/conversion.h"
#include "solver/checkedarith.h"

#include <QString>

// Every action bound to a window event runs through runguarded: the two errors an
// action may raise end that action and are reported in a message box, after
// which the program goes on. Any other exception would be a fault of the program
// and must not unwind through Qt, so it ends the program at once (noexcept).

namespace quotra {

// The report's text: the error's text, with a full stop added when its last
// character sorts after one.
[[nodiscard]] QString errorreporttext(const QString &message);

// The program's title: the program file's name without its folder and without
// everything from its first ".", the first character kept and later letters in
// lower case.
[[nodiscard]] QString programtitle(const QString &programfile);

// The error's text for a text that is not an integer, with the user's text shown
// whole and as it can be read inside the sentence. Each character that cannot
// be seen as itself (a control, an invisible format character such as a
// direction mark or a zero-width space) is shown by its visible stand-in
// (ui/standins.h). A text with right-to-left letters, which could turn the
// sentence around it, sits between directional isolates; every other text
// stands in the sentence as it is, so the message is the plain one, byte for
// byte.
[[nodiscard]] QString conversionreporttext(const Tconversionerror &error);

// Shows the report as a modal stop box and gives the focus back afterwards to
// the window and control that had it.
void showerrorreport(const QString &message);

template <typename F>
void runguarded(F &&action) noexcept
{
    try {
        action();
    } catch (const Tconversionerror &e) {
        showerrorreport(conversionreporttext(e));
    } catch (const Tintegeroverflow &e) {
        showerrorreport(QString::fromUtf8(e.what()));
    }
}

} // namespace quotra
