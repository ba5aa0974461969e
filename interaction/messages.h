#pragma once

#include <string_view>
#include <vector>

// Every text of the program that a translator translates, gathered from the
// tables that hold them, each with what the translator needs to know of it.
// The template of the catalogues (po/quotra.pot) is written from this, and
// the catalogues' check reads it to know what each must hold.

namespace quotra {

// The context of the step buttons' mnemonics: they have arrows and no
// caption, so their letters are texts of their own.
inline constexpr std::string_view keycontext = "key";

// The conversion error's text; "%s" stands for the user's text.
inline constexpr std::string_view conversionmessage = "'%s' is not a valid integer value";
// What a screen reader says of the main window; "%s" stands for the banner,
// "A x + B y = C", both times.
inline constexpr std::string_view mainwindowmessage = "Solves %s for integers x and y. The banner reads: %s.";

// The desktop program's answers on its command line, in Qt's placeholders:
// %1 is the program's name, %2 what it was given or Qt's own complaint.
inline constexpr std::string_view commandlinehelp =
    "Usage: %1 [option]\n"
    "Quotra solves one linear equation A x + B y = C over the integers, in a window.\n"
    "It takes no files and no arguments.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Print this help and exit.\n"
    "  -v, --version  Print the version and exit.\n"
    "\n"
    "Qt's standard options are accepted as well, for example -platform NAME,\n"
    "-display DISPLAY and -style NAME, and so are Qt's environment variables\n"
    "(DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM, QT_SCALE_FACTOR, ...). On Linux\n"
    "DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR tell whether a session bus is there.\n";
inline constexpr std::string_view commandlineargument =
    "%1: takes no files or other arguments, but was given '%2'. Try '%1 --help'.";
inline constexpr std::string_view commandlineoption = "%1: %2 Try '%1 --help'.";

// The Linux launcher's and AppStream's texts (data/org.quotra.Quotra.desktop
// and .metainfo.xml hold them in English; the build writes their
// translations in with msgfmt, which finds them by these very texts).
inline constexpr std::string_view launchername = "Linear Diophantine Equation Solver";
inline constexpr std::string_view launchersummary = "Solve A x + B y = C over the integers";

// The Windows installer's own two texts (data/windows/installerlanguages.cmake
// finds their translations by them); %1 is the installed program's path.
// "Retry" is the button of Windows' own message box, in its language.
inline constexpr std::string_view installerrunning = "Quotra is running. Close it, then choose Retry.";
inline constexpr std::string_view installerinuse =
    "Quotra could not be removed: %1 is in use. Close Quotra and uninstall again.";

enum class Twhere {
    mainwindow,  // a caption, a message or a mnemonic of the main window
    infowindow,  // the help window and its text
    report,      // the error report
    commandline, // the desktop program's answers on its command line
    launcher,    // the Linux launcher's and software centres' texts
    installer,   // the Windows installer's and uninstaller's own messages
};

struct Ttranslatable {
    std::string_view context;
    std::string_view english;
    std::string_view note; // for the translator
    Twhere where;
};

[[nodiscard]] std::vector<Ttranslatable> translatabletexts();

} // namespace quotra
