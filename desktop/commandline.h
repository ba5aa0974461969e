#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quotra {

// The program's name on the command line, in its messages and its version line.
[[nodiscard]] inline QString programname()
{
    return QStringLiteral("quotra");
}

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

} // namespace quotra
