#pragma once

#include <cstdio>

class QString;
class QWidget;

namespace quotra {
class Tinfoform;
}

// What the program asks of the platform it runs on. Each platform's folder
// implements all of it (linux/, windows/), and only that platform's build
// compiles the folder (desktop/CMakeLists.txt, by QUOTRA_PLATFORM). The web
// build has no desktop/ at all: its view, webui/, is its platform.

namespace quotra {

// Before QApplication exists: what the process must settle before Qt starts
// (on Linux: no session bus started just for Quotra; on Windows: the named
// mutex by which the installer sees that Quotra runs).
void preparebeforeqt();

// Maps the font names of the design ("MS Sans Serif", "MS Serif", "arial") to
// fonts the platform has with the same metrics, and those of the language's
// letters, and says whether the texts need letters from other fonts
// (setfontmerging). Before any window.
void installfontsubstitutes();

// Where Qt's translations of its own texts are: the system's (Debian's
// qt6-translations-l10n), or those the Windows program carries inside it.
[[nodiscard]] QString qttranslationsfolder();

// Says on standard error, in one line, when no font can be drawn at all. After
// applywindowdesign(): it resolves the program's default font.
void reportmissingfonts();

// Whether the desktop asks for more contrast: a high-contrast theme (on Linux,
// as the desktop portal tells it; on Windows, the system's setting). Read once,
// after QApplication exists and before any window; it answers no at once where
// nothing can say.
[[nodiscard]] bool desktopasksformorecontrast();

// The platform's widget style for the windows, and the light palette their
// colours were chosen for, whatever the desktop's theme says; with stronger
// frames where `morecontrast`. Before the fonts: setting a style drops the
// fonts set for classes.
void installplatformlook(bool morecontrast);

// Makes standard output and standard error reach the terminal the program was
// started from, before the command line's answer is printed. (A program of
// Windows' GUI subsystem starts without them.)
void opencommandlineoutput();

// Writes the command line's answer to `out` (standard output or error), in
// the characters the place it goes to shows.
void writecommandline(std::FILE *out, const QString &text);

// The guards the windows need on this platform (on X11: the main window's
// destruction from outside ends the program, the help window's is a return
// from it, and a frame the window manager adds late is passed on to the
// windows placed by their frame). They live as long as the windows.
void guardwindows(QWidget &mainwindow, Tinfoform &infoform);

// Whether the window system ends the connection when a maximised window keeps
// a fixed size (Wayland's shell: a maximised window must take the size it is
// given), so that a window of fixed size must take it while maximised.
bool maximisedwindowstakethegivensize();

} // namespace quotra
