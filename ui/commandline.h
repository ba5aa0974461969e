#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QApplication;

namespace quotra {

// What the command line asks for. Quotra has no options of its own beyond
// --help and --version; Qt's standard options (-platform, -display, -style …)
// are left for Qt. This is read before QApplication exists, so --help and
// --version work without a display.
struct Tcommandline {
    enum class Tanswer { runwindows, printhelp, printversion, refuse };
    Tanswer answer = Tanswer::runwindows;
    QString text;  // what to print: the help, the version, or the one-line refusal
    int exitcode = 0;
};

[[nodiscard]] Tcommandline readcommandline(const QStringList &arguments);

// Answers --help, --version and a wrong command line on the terminal and
// returns the exit code; nothing when the windows are to run.
[[nodiscard]] std::optional<int> answercommandline(int argc, char *argv[]);

// The QApplication, or, when no display can be opened, one line on standard
// error that says so and how to run Quotra, and exit code 1 (in place of Qt's
// abort). Qt's own messages from opening the display are held back until it
// is known to have worked, then passed on.
[[nodiscard]] std::unique_ptr<QApplication> openapplication(int &argc, char *argv[]);

// The line printed when no display can be opened.
[[nodiscard]] QString nodisplayline();

} // namespace quotra
