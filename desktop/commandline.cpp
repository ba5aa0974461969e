#include "desktop/commandline.h"

#include "desktop/platform.h"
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
    bool takesvalue;
};
constexpr Tqtoption qtoptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true},
    {"session", true}, {"display", true}, {"geometry", true}, {"name", true}, {"title", true},
    {"style", true}, {"stylesheet", true}, {"reverse", false}, {"widgetcount", false},
    {"nograb", false}, {"dograb", false}, {"sync", false},
};

QString helptext()
{
    return QStringLiteral(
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
               "DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR tell whether a session bus is there.\n")
        .arg(programname());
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
    if (!parser.parse(arguments))
        return {Tanswer::refuse, QStringLiteral("%1: %2 Try '%1 --help'.").arg(programname(), parser.errorText()), 2};
    if (parser.isSet(help))
        return {Tanswer::printhelp, helptext(), 0};
    if (parser.isSet(version))
        return {Tanswer::printversion, programname() + QLatin1Char(' ') + QString::fromLatin1(quotraversion.data(), static_cast<qsizetype>(quotraversion.size())), 0};
    if (!parser.positionalArguments().isEmpty())
        return {Tanswer::refuse,
                QStringLiteral("%1: takes no files or other arguments, but was given '%2'. Try '%1 --help'.")
                    .arg(programname(), parser.positionalArguments().constFirst()),
                2};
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
    const QByteArray text = line.text.toLocal8Bit();
    std::FILE *out = line.answer == Tcommandline::Tanswer::refuse ? stderr : stdout;
    std::fputs(text.constData(), out);
    if (!text.endsWith('\n'))
        std::fputc('\n', out);
    return line.exitcode;
}

} // namespace quotra
