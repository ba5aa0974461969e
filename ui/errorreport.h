#pragma once

#include "interaction/errorreport.h"

#include <QString>

// The general error report on the desktop: a Qt stop box with the texts of
// interaction/errorreport.h.

namespace quotra {

// The program's title, from the program file's name.
[[nodiscard]] QString programtitle();

// Shows the report as a modal stop box, its text with the full stop added,
// and gives the focus back afterwards to the window and control that had it.
void showerrorreport(const QString &message);

// Runs an action bound to a window event under the general error report.
template <typename F>
void runguarded(F &&action) noexcept
{
    runguarded(std::forward<F>(action), [](const std::string &text) { showerrorreport(QString::fromStdString(text)); });
}

} // namespace quotra
