// What the command line asks for, read before Qt starts: --help, --version,
// Qt's own options let through, and everything else refused in one line.
// (tests/system/check-commandline.sh runs the real program with them.)

#include "desktop/commandline.h"
#include "interaction/version.h"

#include <QTest>

using namespace quotra;
using Tanswer = Tcommandline::Tanswer;

// Qt Test pairs the two slots by name: answers_data() fills a table and answers() runs once for
// each row, passing the row's arguments to readcommandline() and comparing the three results.
// Columns are fetched by name, so a renamed or retyped column must change in both slots.
class tst_commandline : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
};

void tst_commandline::answers_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("exitcode");
    QTest::addColumn<QString>("text"); // the whole text, or for the help its start

    // Texts are compared exactly, so the version answer ends with the version itself, without a
    // newline.
    const QString version = QStringLiteral("quotra ") + QString::fromLatin1(quotraversion.data(), qsizetype(quotraversion.size()));
    const QString help = QStringLiteral("Usage: quotra [option]\n");
    // Values must be streamed in the order and types of the columns above, hence the answer as an
    // int.
    const auto row = [](const char *name, const QStringList &arguments, Tanswer answer, int exitcode,
                        const QString &text) {
        QTest::newRow(name) << arguments << int(answer) << exitcode << text;
    };
    row("nothing runs the windows", {}, Tanswer::runwindows, 0, QString());
    row("--version", {"--version"}, Tanswer::printversion, 0, version);
    row("-v", {"-v"}, Tanswer::printversion, 0, version);
    row("-version, one dash as Qt's options", {"-version"}, Tanswer::printversion, 0, version);
    row("--help", {"--help"}, Tanswer::printhelp, 0, help);
    row("-h", {"-h"}, Tanswer::printhelp, 0, help);
    // Help wins although it comes second.
    row("help before version", {"--version", "--help"}, Tanswer::printhelp, 0, help);
    row("Qt's option with its value", {"-platform", "offscreen"}, Tanswer::runwindows, 0, QString());
    // Here fusion and :1 are values, but -reverse takes none: if it swallowed -display, :1 would
    // be left over as a file.
    row("Qt's options, one and two dashes", {"--style", "fusion", "-reverse", "-display", ":1"}, Tanswer::runwindows, 0,
        QString());
    row("Qt's option without its value", {"-platform"}, Tanswer::refuse, 2,
        "quotra: Missing value after '-platform'. Try 'quotra --help'.");
    row("an unknown option", {"--bogus"}, Tanswer::refuse, 2, "quotra: Unknown option 'bogus'. Try 'quotra --help'.");
    row("a file", {"equations.txt"}, Tanswer::refuse, 2,
        "quotra: takes no files or other arguments, but was given 'equations.txt'. Try 'quotra --help'.");
    // The style takes fusion, so a is the first leftover and the only one named.
    row("a file after an option", {"-style", "fusion", "a", "b"}, Tanswer::refuse, 2,
        "quotra: takes no files or other arguments, but was given 'a'. Try 'quotra --help'.");
    // Without --version, x would be refused with exit code 2.
    row("--version answers whatever else is given", {"x", "--version"}, Tanswer::printversion, 0, version);
}

void tst_commandline::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, answer);
    QFETCH(int, exitcode);
    QFETCH(QString, text);

    // The program's name goes first, as in argv, so the empty row passes a list of one.
    const Tcommandline line = readcommandline(QStringList{QStringLiteral("quotra")} + arguments);
    QCOMPARE(int(line.answer), answer);
    QCOMPARE(line.exitcode, exitcode);
    if (line.answer == Tanswer::printhelp)
        QVERIFY2(line.text.startsWith(text), qPrintable(line.text.left(80)));
    else
        QCOMPARE(line.text, text);
}

// No application object is created, so readcommandline() has to work without one.
QTEST_APPLESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
