#pragma once

// Quotra's start-up, in the order main() runs it (PLATFORM: linux/ or windows/):
//
//   speakuserslanguage  the system's language, or English         language.cpp
//   answercommandline   --help, --version, a wrong command line   commandline.cpp,
//                         on the console it was started from      PLATFORM/platform.cpp
//   preparebeforeqt     the platform's environment, before Qt     PLATFORM/platform.cpp
//                         (Windows: the mutex the installer sees)
//   openapplication     the QApplication, or one line: no display startup.cpp
//   nameapplication     the names message boxes and docks show    startup.cpp
//   applywindowdesign   font names (and the language's fonts,     startup.cpp, PLATFORM/platform.cpp,
//                         direction and Qt's texts), contrast?,   language.cpp
//                         style and palette, fonts                (Linux: fontsetup.cpp,
//                                                                 contrastsetting.cpp,
//                                                                 groupboxstyle.cpp)
//   reportmissingfonts  one line when no font can be drawn        linux/fontsetup.cpp, windows/platform.cpp
//   Tprogramwindows     both windows, and their guards:           startup.cpp
//                         the maximise refusal (every platform;   maximiserefusal.cpp,
//                           on Wayland the window takes the size) PLATFORM/platform.cpp
//                         guardwindows (X11: a window destroyed   linux/x11windowloss.cpp,
//                           from outside, a frame added late)     linux/x11framewatch.cpp
//                         the icon, after the first picture       quotraicon.cpp
//   app->exec()

#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QString>

#include <memory>

class QApplication;

namespace quotra {

// The QApplication, or, when no display can be opened, one line on standard
// error that says so and how to run Quotra, and exit code 1 (in place of Qt's
// abort). Qt's own messages from opening the display are held back until it
// is known to have worked, then passed on.
[[nodiscard]] std::unique_ptr<QApplication> openapplication(int &argc, char *argv[]);

// Names the application after its program file, as message boxes and the task
// bar show it, and tells the window system which launcher it belongs to.
void nameapplication();

// The design's look, whatever the desktop's: its font names mapped to installed
// fonts, the platform's style with the light palette the design was drawn
// for (stronger texts and frames where the desktop asks for more contrast),
// and the windows' font as the program's default. Before any window.
void applywindowdesign();

// The two windows as the program runs them: the main window and the hidden
// information window, created in that order; the main window shown and
// active, which runs its first reset.
struct Tprogramwindows {
    Tprogramwindows();

    TForm1 Form1;
    Tinfoform infoform{&Form1};
};

} // namespace quotra
