/*
 * Decides from the arguments alone whether the windows run or the terminal gets an answer.
 * answercommandline() turns argv into strings, readcommandline() sorts them into an answer, a text
 * and an exit code without printing, and the former then writes the text out. The texts are in the
 * language current at the call, so that must be set beforehand.
 */
#include "desktop/commandline.h"

#include "desktop/platform.h"
#include "interaction/language.h"
#include "interaction/messages.h"
#include "interaction/version.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace quotra {

namespace {

// Qt's standard options, which QApplication takes out of the arguments itself.
// They are known here only so that they are not refused before Qt sees them.
struct Tqtoption {
    const char *name;
    // Must be right for each option: with false for platform, the "offscreen" of "-platform
    // offscreen" would count as a stray argument and be refused with exit code 2.
    bool takesvalue;
};
constexpr Tqtoption qtoptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true},
    {"session", true}, {"display", true}, {"geometry", true}, {"name", true}, {"title", true},
    {"style", true}, {"stylesheet", true}, {"reverse", false}, {"widgetcount", false},
    {"nograb", false}, {"dograb", false}, {"sync", false},
};

// A text of the command line in the language the program speaks.
QString texton(std::string_view english)
{
    // A string_view need not end in a null character, so its length goes along.
    const std::string_view text = translated(english);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Tcommandline readcommandline(const QStringList &arguments)
{
    QCommandLineParser parser;
    // One dash or two, as Qt's own options are written: -platform, --version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const auto &o : qtoptions) {
        QCommandLineOption option(QString::fromLatin1(o.name));
        if (o.takesvalue)
            option.setValueName(QStringLiteral("value"));
        parser.addOption(option);
    }

    using Tanswer = Tcommandline::Tanswer;
    // An unknown option is refused even beside --help. Both values go into one arg() call, so a
    // "%1" that the user typed is not replaced in its turn.
    if (!parser.parse(arguments))
        return {Tanswer::refuse, texton(commandlineoption).arg(programname(), parser.errorText()), 2};
    // Help wins over version when both are given, and either wins over a stray argument.
    if (parser.isSet(help))
        return {Tanswer::printhelp, texton(commandlinehelp).arg(programname()), 0};
    if (parser.isSet(version))
        return {Tanswer::printversion, programname() + QLatin1Char(' ') + QString::fromLatin1(quotraversion.data(), static_cast<qsizetype>(quotraversion.size())), 0};
    if (!parser.positionalArguments().isEmpty())
        return {Tanswer::refuse, texton(commandlineargument).arg(programname(), parser.positionalArguments().constFirst()),
                2};
    // The defaults: run the windows, no text, exit code 0.
    return {};
}

std::optional<int> answercommandline(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const Tcommandline line = readcommandline(arguments);
    if (line.answer == Tcommandline::Tanswer::runwindows)
        return std::nullopt;
    opencommandlineoutput();
    std::FILE *out = line.answer == Tcommandline::Tanswer::refuse ? stderr : stdout;
    // Adds a line end only where the text has none, so a help text ending in one gets no blank
    // line.
    writecommandline(out, line.text.endsWith(QLatin1Char('\n')) ? line.text : line.text + QLatin1Char('\n'));
    return line.exitcode;
}

} // namespace quotra
