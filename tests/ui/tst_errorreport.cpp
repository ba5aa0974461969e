/*
 * Drives the program into its two kinds of error, a field that holds no integer and a result that
 * overflows, and checks the message box that reports them. Three tests start a fresh Tprogram for
 * each run, put a Tmessageboxanswer in place before the key or click that fails, and then compare
 * what it recorded, along with the fields. The last test opens no window and inspects the glyphs
 * of the report text itself.
 */
#include "program.h"
#include "ui/errorreport.h"

#include <QAccessible>
#include <QClipboard>
#include <QFileInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QTextLayout>

using namespace quotra;

class tst_errorreport : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot
    // of the same name, which then runs once per row.
    void failedsolve_data();
    void failedsolve();
    void refusedstep();
    void pastedtext_data();
    void pastedtext();
    void standinsdrawn();
};

void tst_errorreport::failedsolve_data()
{
    QTest::addColumn<QString>("A");
    QTest::addColumn<QString>("B");
    QTest::addColumn<QString>("C");
    QTest::addColumn<QString>("text");

    QTest::newRow("lone minus") << "-" << "3" << "7" << "'-' is not a valid integer value.";
    QTest::newRow("overflow in the walk") << "999999999" << "999999997" << "3" << "Integer overflow.";
}

// The report names the error, blocks the windows while it is open, and leaves
// every field, the status line and the focus as the failed action left them.
void tst_errorreport::failedsolve()
{
    QFETCH(QString, A);
    QFETCH(QString, B);
    QFETCH(QString, C);
    QFETCH(QString, text);

    Tprogram p;
    QVERIFY(p.ready());
    p.enter(A, B, C);
    QTest::keyClick(p.Cedit, Qt::Key_Return);
    QCOMPARE(p.focus(), QStringLiteral("gobtn"));

    Tmessageboxanswer answer;
    // Had the box let this click through, reset would have emptied the fields and changed the
    // status line, and the comparisons at the end would fail.
    answer.whileopen = [&p] { p.clickthroughwindow(p.resetbtn); };
    QTest::keyClick(p.gobtn, Qt::Key_Return);

    QTRY_COMPARE(answer.text, text);
    QCOMPARE(answer.title, programtitle());
    // The literal pins the title itself; the line above would also hold if programtitle() returned
    // a wrong name.
    QCOMPARE(answer.title, QStringLiteral("tst_errorreport"));
    QCOMPARE(answer.icon, QMessageBox::Critical);
    QCOMPARE(answer.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // Focus and activation come back through window events after the box closes, so both are
    // waited for.
    QTRY_COMPARE(p.focus(), QStringLiteral("gobtn"));
    QTRY_COMPARE(QApplication::activeWindow(), &p.Form1);
    QCOMPARE(p.fields(), QStringList({A, B, C, "", ""}).join('|'));
    QCOMPARE(p.status(), QStringLiteral("0,0,0 "));
    QVERIFY(!p.upbtn->isEnabled());
}

void tst_errorreport::refusedstep()
{
    Tprogram p;
    QVERIFY(p.ready());
    // The first solution is x = 999999, y = 0, and each step adds B to x and takes A from y. Two
    // steps give x = 999999 + 2 * 999999999 = 2000999997 and y = -2; a third would need
    // 3000999996, above the 32-bit limit of 2147483647, so it is refused and the second step stays
    // on display.
    p.enter("1", "999999999", "999999");
    QTest::keyClick(p.Cedit, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(p.fields(), QStringLiteral("1|999999999|999999|999999|0"));
    QTest::mouseClick(p.upbtn, Qt::LeftButton);
    QTest::mouseClick(p.upbtn, Qt::LeftButton);

    Tmessageboxanswer answer;
    QTest::mouseClick(p.upbtn, Qt::LeftButton);
    QCOMPARE(answer.text, QStringLiteral("Integer overflow."));
    QTRY_COMPARE(p.focus(), QStringLiteral("Cedit"));
    QCOMPARE(p.fields(), QStringLiteral("1|999999999|999999|2000999997|-2"));
    QCOMPARE(p.status(), QStringLiteral("0,255,0 solution found"));
}

void tst_errorreport::pastedtext_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown"); // the user's text as the box shows it, between the quotes

    QTest::newRow("a trailing blank") << QStringLiteral("12 ") << QStringLiteral("12 ");
    // The explicit length 6 carries the text past the NUL. The blank after \0 also matters:
    // without it the escape would read on as octal \034.
    QTest::newRow("a NUL inside") << QString::fromUtf16(u"12\0 34", 6) << QStringLiteral("12\u2400 34");
    QTest::newRow("a NUL first") << QString::fromUtf16(u"\0 5", 3) << QStringLiteral("\u2400 5");
    // A control below 0x20 is shown as U+2400 plus its code, so the line feed 0x0A becomes U+240A.
    QTest::newRow("a line feed, as a line copied from a terminal ends") << QStringLiteral("42\n") << QStringLiteral("42\u240a");
    QTest::newRow("a tab and an escape") << QStringLiteral("1\t2\x1b") << QStringLiteral("1\u24092\u241b");
    // DEL falls outside that sum and has its own picture, U+2421; a C1 control has none and
    // becomes U+FFFD. The literal is split so that \x7f does not take in the digit 2.
    QTest::newRow("DEL and a C1 control") << QStringLiteral("1\x7f" "2\u0085") << QStringLiteral("1\u24212\ufffd");
    QTest::newRow("markup") << QStringLiteral("<b>1</b>") << QStringLiteral("<b>1</b>");
    QTest::newRow("an emoji") << QString::fromUcs4(U"7\U0001F600") << QString::fromUcs4(U"7\U0001F600");
    // Invisible format characters are named, so the text named is the text in
    // the field; with nothing left that can turn the sentence, nothing is isolated.
    QTest::newRow("a right-to-left override") << QStringLiteral("\u202e321") << QStringLiteral("\u2039RLO\u203a321");
    QTest::newRow("a zero-width space") << QStringLiteral("1\u200b2") << QStringLiteral("1\u2039ZWSP\u203a2");
    QTest::newRow("direction marks") << QStringLiteral("\u200f12\u200e3\u202e45")
                                     << QStringLiteral("\u2039RLM\u203a12\u2039LRM\u203a3\u2039RLO\u203a45");
    QTest::newRow("isolates, an embedding and its end") << QStringLiteral("\u20661\u2069\u202b2\u202c")
                                                        << QStringLiteral("\u2039LRI\u203a1\u2039PDI\u203a\u2039RLE\u203a2\u2039PDF\u203a");
    QTest::newRow("a byte-order mark inside") << QStringLiteral("4\ufeff2") << QStringLiteral("4\u2039BOM\u203a2");
    QTest::newRow("a soft hyphen and a word joiner") << QStringLiteral("1\u00ad2\u20603")
                                                     << QStringLiteral("1\u2039SHY\u203a2\u2039WJ\u203a3");
    QTest::newRow("a tag character beyond 16 bits, which has no short name")
        << QString::fromUcs4(U"4\U000E0041") << QStringLiteral("4\u2039U+E0041\u203a");
    QTest::newRow("a format character of three hexadecimal digits, written with four")
        << QStringLiteral("4\u0600") << QStringLiteral("4\u2039U+0600\u203a");
    // U+2068 and U+2069 open and close an isolate, which keeps these letters from setting the
    // direction of the sentence around them.
    QTest::newRow("right-to-left letters: isolated") << QStringLiteral("\u05d0\u05d1") << QStringLiteral("\u2068\u05d0\u05d1\u2069");
    QTest::newRow("Arabic letters: isolated") << QStringLiteral("5\u0627") << QStringLiteral("\u20685\u0627\u2069");
    QTest::newRow("a right-to-left letter beyond 16 bits: isolated") << QString::fromUcs4(U"1\U00010800")
                                                                     << QString::fromUcs4(U"\u20681\U00010800\u2069");
    QTest::newRow("right-to-left letters with a mark: isolated, the mark named")
        << QStringLiteral("\u05d0\u200f1") << QStringLiteral("\u2068\u05d0\u2039RLM\u203a1\u2069");
}

// Whatever was pasted, the box shows the whole text, each control or invisible
// format character by a visible stand-in, isolated only where it could turn
// the sentence, as plain text; a screen reader is given the same text; and the
// field keeps the text as pasted.
void tst_errorreport::pastedtext()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);

    Tprogram p;
    QVERIFY(p.ready());
    p.enter("", "3", "7");
    p.aedit->setFocus(Qt::MouseFocusReason);
    QGuiApplication::clipboard()->setText(pasted);
    // paste() bypasses the key filter but is still cut to nine characters, so a longer row would
    // fail the next comparison before any box opens.
    p.aedit->paste();
    QCOMPARE(p.aedit->text(), pasted);

    Tmessageboxanswer answer;
    QString spoken;
    answer.whileopen = [&spoken] {
        // The label can only be asked while the box is open. qt_msgbox_label is the name Qt gives
        // the text label inside QMessageBox; if it is not found, spoken stays empty and its
        // comparison fails.
        auto *label = QApplication::activeModalWidget()->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (QAccessibleInterface *a = label ? QAccessible::queryAccessibleInterface(label) : nullptr)
            spoken = a->text(QAccessible::Name);
    };
    QTest::keyClick(p.aedit, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(!answer.text.isEmpty());
    QCOMPARE(answer.text, "'" + shown + "' is not a valid integer value.");
    QCOMPARE(spoken, answer.text);
    // The first strong letter outside an isolate decides the direction. The sentence begins with
    // the pasted text, so an unisolated Hebrew letter would turn all of it.
    QVERIFY2(!answer.text.isRightToLeft(), qPrintable(answer.text));
    QCOMPARE(answer.format, Qt::PlainText);
    QCOMPARE(p.aedit->text(), pasted);
}

// Every stand-in the report can show is drawn by some installed font in the
// message box's font, never as the empty box of a missing glyph (glyph 0).
void tst_errorreport::standinsdrawn()
{
    QString pasted;
    for (char16_t c = 0; c < 0x20; ++c)
        pasted += QChar(c);
    pasted += QChar(0x7f);
    pasted += QChar(0x85);
    pasted += QStringLiteral("\u202e\u200b\ufeff") + QString::fromUcs4(U"\U000E0041");
    const QString text = QString::fromStdString(conversionreporttext(Tconversionerror(pasted.toStdString())));
    QTextLayout layout(text, QApplication::font("QMessageBox"));
    // A layout has no glyph runs until a line has been created.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) {
            QVERIFY2(glyph != 0, qPrintable(QStringLiteral("a missing glyph in %1 (%2)").arg(text, run.rawFont().familyName())));
            ++glyphs;
        }
    }
    // One glyph per UTF-16 unit is expected, since even the tag character is spelled out as
    // U+E0041 in plain characters. The count also fails the test if the layout yields no runs,
    // when the loop above would check nothing.
    QCOMPARE(glyphs, text.size());
}

QUOTRA_GUI_TEST_MAIN(tst_errorreport)
#include "tst_errorreport.moc"
