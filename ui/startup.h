#pragma once

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/windowloss.h"

namespace quotra {

// The program's start-up after QApplication exists: the main window and the
// hidden information window, created in that order; the main window shown and
// active, which runs its first reset.
struct Tprogramwindows {
    Tprogramwindows();

    TForm1 Form1;
    Tinfoform infoform{&Form1};
    Twindowloss windowloss{&Form1};
};

// Names the application after its program file (for message boxes and the task
// bar), maps the window's font names to installed fonts and makes the windows'
// font the program's default, and sets the style and palette. Before any window.
void nameapplication();

// Keeps the light palette the windows were designed with, under any desktop
// theme (part of nameapplication).
void keepdesignedpalette();

} // namespace quotra
