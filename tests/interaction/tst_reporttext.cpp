// The general error report's texts, which every view shows as they are made
// here: the full stop, the box's caption, the stand-ins for what cannot be
// seen and the isolation of right-to-left text.

#include "interaction/errorreport.h"

#include <QChar>
#include <QTest>

using namespace quotra;

// Checks how an error becomes the text and caption of a message box. errorreporttext() and
// programtitle() are plain functions from string to string, and conversionreporttext() takes the
// error that carries the rejected input. The character classes it depends on are compared with
// Qt's over the whole Unicode range. The last test throws through runguarded() and watches what
// reaches the report callback.
class tst_reporttext : public QObject {
    Q_OBJECT

private slots:
    void reporttext_data();
    void reporttext();
    void title_data();
    void title();
    void conversion_data();
    void conversion();
    void unicodeclasses();
    void guard();
};

void tst_reporttext::reporttext_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    // A full stop is added after a letter or a digit only; a text that already ends in a mark, or
    // is empty, stays as it is.
    QTest::newRow("ends in a letter") << "Integer overflow" << "Integer overflow.";
    QTest::newRow("conversion error") << "'-' is not a valid integer value" << "'-' is not a valid integer value.";
    QTest::newRow("ends in a full stop") << "done." << "done.";
    QTest::newRow("ends in a character before the stop") << "what!" << "what!";
    QTest::newRow("ends in a digit") << "code 7" << "code 7.";
    // The é takes two bytes in UTF-8, so the last character has to be decoded, not just the last
    // byte looked at.
    QTest::newRow("ends in a letter beyond ASCII") << "caf\u00e9" << "caf\u00e9.";
    QTest::newRow("empty") << "" << "";
}

void tst_reporttext::reporttext()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(errorreporttext(message.toStdString())), shown);
}

void tst_reporttext::title_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");

    QTest::newRow("plain") << "/usr/bin/quotra" << "quotra";
    QTest::newRow("capital first letter kept") << "/opt/QUOTRA" << "Quotra";
    QTest::newRow("cut at the first dot") << "/home/me/My.Program.bin" << "My";
    QTest::newRow("later letters lowered") << "./tst_ErrorReport" << "tst_errorreport";
    // The folders go first and the cut at the dot comes second; the other way round, the dot in
    // "a.b" would cut off the name.
    QTest::newRow("dot in a folder name is kept out") << "/a.b/Calc" << "Calc";
    QTest::newRow("a Windows path") << "C:\\Program Files\\Quotra\\QUOTRA.EXE" << "Quotra";
    QTest::newRow("the page's program") << "quotra.wasm" << "quotra";
    QTest::newRow("Latin-1 capitals lowered") << "/opt/\u00c4RGER" << "\u00c4rger";
    QTest::newRow("no name") << "/opt/" << "";
}

void tst_reporttext::title()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(programtitle(file.toStdString())), title);
}

void tst_reporttext::conversion_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain text as it is") << QByteArray("12a") << QStringLiteral("12a");
    QTest::newRow("a control picture") << QByteArray("1\t2") << QStringLiteral("1\u24092");
    // The literal is split because a hex escape takes in every hex digit that follows, so "42"
    // would become part of it. The same goes for the rows below.
    QTest::newRow("a leading byte-order mark is named, not dropped") << QByteArray("\xEF\xBB\xBF" "42")
                                                                   << QStringLiteral("\u2039BOM\u203a42");
    QTest::newRow("an override is named and cannot turn the sentence") << QByteArray("\xE2\x80\xAE" "321")
                                                                       << QStringLiteral("\u2039RLO\u203a321");
    QTest::newRow("Hebrew letters isolated") << QByteArray("\xD7\x90\xD7\x91")
                                             << QStringLiteral("\u2068\u05d0\u05d1\u2069");
    QTest::newRow("a right-to-left mark alone is named, not isolated") << QByteArray("1\xE2\x80\x8F")
                                                                       << QStringLiteral("1\u2039RLM\u203a");
    QTest::newRow("a stray continuation byte") << QByteArray("1\x80" "2") << QStringLiteral("1\ufffd2");
    // Each byte that forms no character gets its own replacement sign: two for this cut sequence,
    // three for the surrogate's encoding.
    QTest::newRow("a cut sequence at the end") << QByteArray("7\xE2\x82") << QStringLiteral("7\ufffd\ufffd");
    QTest::newRow("a surrogate's encoding") << QByteArray("\xED\xA0\x80") << QStringLiteral("\ufffd\ufffd\ufffd");
    QTest::newRow("an overlong encoding") << QByteArray("\xC0\xAF") << QStringLiteral("\ufffd\ufffd");
    QTest::newRow("an emoji as it is") << QByteArray("7\xF0\x9F\x98\x80") << QString::fromUcs4(U"7\U0001F600");
}

void tst_reporttext::conversion()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, shown);
    // The length is given explicitly, so the input is taken over whole whatever bytes it holds.
    const Tconversionerror error(std::string(input.constData(), std::size_t(input.size())));
    QCOMPARE(QString::fromStdString(conversionreporttext(error)), "'" + shown + "' is not a valid integer value");
}

// The program's own Unicode tables say of every code point what Qt's say:
// which are format characters (named in the report) and which are strong
// right-to-left letters (isolated).
void tst_reporttext::unicodeclasses()
{
    // Surrogates and unassigned code points are included. The test stops at the first difference,
    // which can also come from a Qt built on tables of another Unicode version.
    for (char32_t u = 0; u <= 0x10ffff; ++u) {
        const bool format = QChar::category(u) == QChar::Other_Format;
        const QChar::Direction d = QChar::direction(u);
        if (isformatcharacter(u) != format || isrighttoleft(u) != (d == QChar::DirR || d == QChar::DirAL))
            QFAIL(qPrintable(QStringLiteral("U+%1 is classed otherwise than Qt classes it").arg(unsigned(u), 4, 16, QLatin1Char('0'))));
    }
}

// The two errors are reported, with their texts; the action ends there.
void tst_reporttext::guard()
{
    // runguarded() must catch what the action throws, or the exception would end the test. The
    // text it hands on has no full stop yet, as "Integer overflow" shows.
    std::string reported;
    const auto report = [&](const std::string &text) { reported = text; };
    runguarded([] { throw Tconversionerror("x"); }, report);
    QCOMPARE(QString::fromStdString(reported), QStringLiteral("'x' is not a valid integer value"));
    runguarded([] { throw Tintegeroverflow(); }, report);
    QCOMPARE(QString::fromStdString(reported), QStringLiteral("Integer overflow"));
    // Without this the text of the overflow would still be there, and an action that reports
    // nothing couldn't be told from one that does.
    reported.clear();
    runguarded([] {}, report);
    QVERIFY(reported.empty());
}

// No application object is made, so nothing tested here may depend on one.
QTEST_APPLESS_MAIN(tst_reporttext)
#include "tst_reporttext.moc"
