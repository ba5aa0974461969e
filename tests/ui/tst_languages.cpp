// Every language the program speaks, in the windows' real fonts and style:
// each text lies inside its control as the fixed design lays it out, and
// each mnemonic presses its button.

#include "language.h"
#include "program.h"

#include "interaction/controls.h"
#include "interaction/errorreport.h"
#include "interaction/infotext.h"
#include "interaction/language.h"
#include "interaction/messages.h"
#include "interaction/statusline.h"
#include "interaction/version.h"

#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTextLayout>

using namespace quotra;

namespace {

QString qtext(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// A caption as drawn: its mnemonic's mark gone, the letter underlined.
QString drawn(QString caption)
{
    const qsizetype mark = caption.indexOf(QLatin1Char('&'));
    if (mark >= 0)
        caption.remove(mark, 1);
    return caption;
}

// Where the letters of a text drawn from the top of its line end, below
// that top: the line's own height may be taller (a Chinese font's is), but
// what is seen is the letters.
int inkbottom(const QFontMetrics &fm, const QString &text)
{
    return fm.ascent() + fm.tightBoundingRect(text).bottom() + 1;
}

// How far a text sticks out of its room, "" when it fits; and whether each
// of its letters has a glyph in the fonts it is drawn with.
QString over(const char *what, const QString &text, int width, int room, const QFont &font)
{
    QString wrong = width <= room ? QString()
                                  : QStringLiteral("%1 \"%2\" is %3 px, %4 px fit; ").arg(what, text).arg(width).arg(room);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        if (run.glyphIndexes().contains(0))
            wrong += QStringLiteral("%1 \"%2\" lacks glyphs in %3; ").arg(what, text, run.rawFont().familyName());
    }
    return wrong;
}

} // namespace

class tst_languages : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { speak("en"); }
    void fits_data();
    void fits();
    void mnemonics_data();
    void mnemonics();
    void qttexts_data() { fits_data(); }
    void qttexts();
};

void tst_languages::fits_data()
{
    QTest::addColumn<QString>("code");
    for (const Tlanguage &l : languages)
        QTest::newRow(l.code.data()) << qtext(l.code);
}

// Captions, group box titles, the buttons, the labels beside the step
// buttons, every status message, the help text's lines and the error box's
// text, each measured against its control.
void tst_languages::fits()
{
    QFETCH(QString, code);
    speak(code.toStdString());
    Tprogram p;
    QVERIFY(p.ready());
    QString wrong;

    for (const QLabel *label : p.Form1.findChildren<QLabel *>()) {
        const QFontMetrics fm(label->font());
        const QString text = drawn(label->text());
        wrong += over("the label", text, fm.horizontalAdvance(text), label->width(), label->font());
        wrong += over("the label's letters' foot of", text, inkbottom(fm, text), label->height(), label->font());
    }
    for (const QGroupBox *box : p.Form1.findChildren<QGroupBox *>()) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = box->alignment();
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        // The title's text from where the style starts it, at the left, or
        // at the right in a right-to-left language.
        const int room = box->isRightToLeft() ? title.right() + 1 : box->width() - title.left();
        const int width = QFontMetrics(box->font()).horizontalAdvance(box->title());
        wrong += over("the group box title", box->title(), width, room, box->font());
    }
    for (QPushButton *button : {p.resetbtn, p.gobtn, p.infobtn}) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QString text = drawn(button->text());
        wrong += over("the button", text, QFontMetrics(button->font()).horizontalAdvance(text), room.width(), button->font());
    }

    // The status line is drawn 10 px in from the area's corner.
    const QFontMetrics status(p.msgbox->font());
    for (const std::string_view english : statustexts) {
        const QString text = qtext(translated(english));
        wrong += over("the status message", text, 10 + status.horizontalAdvance(text), p.msgbox->width(), p.msgbox->font());
        wrong += over("the status message's letters' foot of", text, 10 + inkbottom(status, text), p.msgbox->height(),
                      p.msgbox->font());
    }

    p.infobtn->click();
    QVERIFY(waitactive(&p.infoform));
    // Each line on a line of its own, as the English has them: within the
    // text's width, or where a platform's font wraps an English line already
    // (one pixel too wide under Wine), no wider than the English.
    QPlainTextEdit *memo = p.Memo1();
    const QFontMetrics help(memo->font());
    int room = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
    for (const std::string_view line : infolines)
        room = std::max(room, help.horizontalAdvance(qtext(line)));
    for (const QString &line : qtext(infotext(quotrarelease, "Qt 6 Widgets")).split(QLatin1Char('\n')))
        wrong += over("the help text's line", line, help.horizontalAdvance(line), room, memo->font());
    p.infoform.hide();

    // The error box: the report of the longest text the conversion can
    // refuse, nine characters, shown on one line.
    Tmessageboxanswer answer;
    QString boxwrong;
    answer.whileopen = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        auto *label = box ? box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")) : nullptr;
        if (!label) {
            boxwrong = QStringLiteral("no error box; ");
            return;
        }
        const QFontMetrics fm(label->font());
        boxwrong = over("the error box's text", label->text(), fm.horizontalAdvance(label->text()), label->width(),
                        label->font());
    };
    p.enter(QStringLiteral("-"), QStringLiteral("1"), QStringLiteral("1"));
    p.aedit->setText(QStringLiteral("--------9"));
    p.gobtn->click();
    QTRY_VERIFY(!answer.text.isEmpty());
    QCOMPARE(answer.text, qtext(errorreporttext(translatedwith(conversionmessage, "--------9"))));
    wrong += boxwrong;

    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void tst_languages::mnemonics_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("button");
    for (const Tlanguage &l : languages) {
        for (const char *button : {"resetbtn", "gobtn", "infobtn", "upbtn", "downbtn"})
            QTest::addRow("%s %s", l.code.data(), button) << qtext(l.code) << QString::fromLatin1(button);
    }
}

// Alt with the button's letter of the language, as the layout types it
// (Qt names a letter key by the layout's capital letter), presses it, with
// the focus in A.
void tst_languages::mnemonics()
{
    QFETCH(QString, code);
    QFETCH(QString, button);
    speak(code.toStdString());
    Tprogram p;
    QVERIFY(p.ready());
    // A solution first, so that the step buttons are enabled.
    p.enter(QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("1"));
    p.gobtn->click();
    QVERIFY(p.upbtn->isEnabled());
    p.aedit->setFocus(Qt::TabFocusReason);

    auto *pressed = findcontrol<QAbstractButton>(p.Form1, button.toStdString());
    const char32_t letter = mnemonicof(*designof(button.toStdString()));
    QVERIFY2(letter != 0, "the button has no mnemonic");
    const QString typed = QString::fromUcs4(&letter, 1);
    const int key = typed.toUpper().toUcs4().value(0);
    QSignalSpy clicks(pressed, &QAbstractButton::clicked);
    QTest::sendKeyEvent(QTest::Press, p.aedit, Qt::Key(key), typed, Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, p.aedit, Qt::Key(key), typed, Qt::AltModifier);
    QTRY_COMPARE(clicks.count(), 1);
    p.infoform.hide();
}

// Qt's own texts in the same language: a field's context menu.
void tst_languages::qttexts()
{
    QFETCH(QString, code);
    speak(code.toStdString());
    Tprogram p;
    const std::unique_ptr<QMenu> menu(p.aedit->createStandardContextMenu());
    const QString undo = menu->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0);
    if (code == QLatin1String("en"))
        QCOMPARE(undo, QStringLiteral("&Undo"));
    else
        QVERIFY2(undo != QLatin1String("&Undo") && !undo.isEmpty(), qPrintable(undo));
}

QUOTRA_GUI_TEST_MAIN(tst_languages)
#include "tst_languages.moc"
