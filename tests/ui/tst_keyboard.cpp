// The keyboard and the mouse through the real widgets: what a user does, and
// what the fields, the focus and the status line hold afterwards.

#include "program.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTestEventList>

using namespace quotra;

namespace {

QTestEventList keys(const QString &text)
{
    QTestEventList events;
    events.addKeyClicks(text);
    return events;
}

QTestEventList key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTestEventList events;
    events.addKeyClick(k, modifiers);
    return events;
}

// The list owns its events, so the second list's are cloned.
QTestEventList operator+(QTestEventList a, const QTestEventList &b)
{
    for (const QTestEvent *e : b)
        a.append(e->clone());
    return a;
}

// Sets the input fields from "A|B|C" and puts the focus on `start` as the
// keyboard would, so an input field starts with its whole text selected.
void prepare(Tprogram &p, const QString &inputs, const QString &start)
{
    const QStringList parts = inputs.split('|');
    p.aedit->setText(parts.value(0));
    p.Bedit->setText(parts.value(1));
    p.Cedit->setText(parts.value(2));
    QWidget *w = p.Form1.findChild<QWidget *>(start);
    w->clearFocus(); // so that it is entered anew
    w->setFocus(Qt::TabFocusReason);
}

const QString supply = "0,0,255 supply integers A, B and C";
const QString found = "0,255,0 solution found";

} // namespace

class tst_keyboard : public QObject {
    Q_OBJECT

    void runkeys();

private slots:
    void swallowedkeys_data();
    void swallowedkeys() { runkeys(); }
    void editingkeys_data();
    void editingkeys() { runkeys(); }
    void focuskeys_data();
    void focuskeys() { runkeys(); }
    void buttonkeys_data();
    void buttonkeys() { runkeys(); }
    void mnemonics_data();
    void mnemonics() { runkeys(); }
    void typinglimit_data();
    void typinglimit();
    void pastelimit_data();
    void pastelimit();
    void editkeys_data();
    void editkeys();
    void codewritesarenotlimited();
    void fulltypingkeepsthesolution();
    void clickintofieldselectsnothing();
    void clickonpushbuttonfocusesit();
    void stepbuttonsneverfocus_data();
    void stepbuttonsneverfocus();
    void inputmethodtext_data();
    void inputmethodtext();
    void doubleclickselectsthenumber_data();
    void doubleclickselectsthenumber();
    void contextmenunamesnoswallowedkey();
};

namespace {

// Each table of keys below: the fields "A|B|C" and the control with the
// focus before, the keys, and the fields "A|B|C|x|y", the focus and the status
// line after. A browser's keys reach Qt with no text for Enter, Backspace and
// Esc; a row marked bothtexts runs once with the keys' text and once without.
enum class Ttexts { typed, bothtexts };

void keycolumns()
{
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<bool>("withtext");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("status");
}

void keyrow(const char *name, const QString &inputs, const QString &start, const QTestEventList &events,
            const QString &fields, const QString &focus, const QString &status, Ttexts texts = Ttexts::typed)
{
    QTest::newRow(name) << inputs << start << events << true << fields << focus << status;
    if (texts == Ttexts::bothtexts)
        QTest::addRow("%s, without text", name) << inputs << start << events << false << fields << focus << status;
}

// Sends Enter, Backspace and Esc on without their text, as a browser's reach Qt.
class Ttextless : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (resending_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto *k = static_cast<QKeyEvent *>(event);
        const bool textlesskey = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                                 k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Escape;
        if (!textlesskey || k->text().isEmpty())
            return false;
        QKeyEvent bare(k->type(), k->key(), k->modifiers(), QString());
        resending_ = true;
        QApplication::sendEvent(watched, &bare);
        resending_ = false;
        return true;
    }

private:
    bool resending_ = false;
};

} // namespace

void tst_keyboard::runkeys()
{
    QFETCH(QString, inputs);
    QFETCH(QString, start);
    QFETCH(QTestEventList, events);
    QFETCH(bool, withtext);
    QFETCH(QString, fields);
    QFETCH(QString, focus);
    QFETCH(QString, status);

    Tprogram p;
    QVERIFY(p.ready());
    QGuiApplication::clipboard()->setText("42");
    prepare(p, inputs, start);
    Ttextless textless;
    if (!withtext)
        qApp->installEventFilter(&textless);
    events.simulate(nullptr); // each event to the control that has the focus then
    qApp->removeEventFilter(&textless);
    QCOMPARE(p.fields(), fields);
    QCOMPARE(p.focus(), focus);
    QCOMPARE(p.status(), status);
}

// Control keys, and characters the fields do not take, change nothing.
void tst_keyboard::swallowedkeys_data()
{
    keycolumns();
    keyrow("ctrl+v does not paste", "||", "aedit", key(Qt::Key_V, Qt::ControlModifier), "||||", "aedit", supply);
    keyrow("ctrl+z does not undo", "||", "aedit", ::keys("5") + key(Qt::Key_Z, Qt::ControlModifier), "5||||", "aedit",
           supply);
    keyrow("ctrl+a is swallowed", "12||", "aedit", key(Qt::Key_End) + key(Qt::Key_A, Qt::ControlModifier) + ::keys("3"),
           "123||||", "aedit", supply);
    keyrow("letters, blanks and points are swallowed", "||", "Bedit", ::keys("a s."), "||||", "Bedit", supply);
    keyrow("alt+digit is not typed", "||", "aedit", key(Qt::Key_5, Qt::AltModifier), "||||", "aedit", supply);
    keyrow("esc in a field does nothing", "5||", "aedit", key(Qt::Key_End) + key(Qt::Key_Escape), "5||||", "aedit", supply,
           Ttexts::bothtexts);
    keyrow("esc on a button does nothing", "2|3|5", "gobtn", key(Qt::Key_Escape), "2|3|5||", "gobtn", supply,
           Ttexts::bothtexts);
    keyrow("plain s in a field is swallowed", "2|3|5", "Cedit", key(Qt::Key_End) + ::keys("s"), "2|3|5||", "Cedit", supply);
    keyrow("plain n in a field is swallowed, the solution stays", "2|3|5", "Cedit",
           key(Qt::Key_S, Qt::AltModifier) + key(Qt::Key_End) + ::keys("n"), "2|3|5|1|1", "Cedit", found);
}

// What a field does with the keys it takes: the caret, deleting, the minus sign.
void tst_keyboard::editingkeys_data()
{
    keycolumns();
    keyrow("delete deletes", "12||", "aedit", key(Qt::Key_Home) + key(Qt::Key_Delete), "2||||", "aedit", supply);
    keyrow("backspace deletes", "12||", "aedit", key(Qt::Key_End) + key(Qt::Key_Backspace), "1||||", "aedit", supply,
           Ttexts::bothtexts);
    keyrow("backspace deletes the selected text", "12||", "aedit", key(Qt::Key_Backspace), "||||", "aedit", supply,
           Ttexts::bothtexts);
    keyrow("home and arrows move the caret", "12||", "aedit", key(Qt::Key_Home) + key(Qt::Key_Right) + ::keys("5"),
           "152||||", "aedit", supply);
    keyrow("digit replaces the selection", "123||", "aedit", ::keys("9"), "9||||", "aedit", supply);
    keyrow("minus into a selected field is swallowed", "12||", "aedit", ::keys("-"), "12||||", "aedit", supply);
    keyrow("minus first, then digits", "||", "Cedit", ::keys("-5-"), "||-5||", "Cedit", supply);
    keyrow("digit in front of a minus", "||-", "Cedit", key(Qt::Key_Home) + ::keys("5"), "||5-||", "Cedit", supply);
}

// Tab and the Enter walk move the focus.
void tst_keyboard::focuskeys_data()
{
    keycolumns();
    keyrow("tab from C goes to reset", "1|2|3", "Cedit", key(Qt::Key_Tab), "1|2|3||", "resetbtn", supply);
    keyrow("shift+tab goes back", "1|2|3", "Bedit", key(Qt::Key_Backtab), "1|2|3||", "aedit", supply);
    keyrow("enter in C walks to solve", "2|3|5", "Cedit", key(Qt::Key_Return), "2|3|5||", "gobtn", supply,
           Ttexts::bothtexts);
}

// A push button with the focus: Enter and Space press it, and a plain letter
// presses the button it is the mnemonic of.
void tst_keyboard::buttonkeys_data()
{
    keycolumns();
    keyrow("enter on solve", "2|3|5", "gobtn", key(Qt::Key_Return), "2|3|5|1|1", "gobtn", found, Ttexts::bothtexts);
    keyrow("keypad enter on solve", "2|3|5", "gobtn", key(Qt::Key_Enter, Qt::KeypadModifier), "2|3|5|1|1", "gobtn", found,
           Ttexts::bothtexts);
    keyrow("space on solve", "2|3|5", "gobtn", key(Qt::Key_Space), "2|3|5|1|1", "gobtn", found);
    keyrow("enter on reset resets", "2|3|5", "resetbtn", key(Qt::Key_Return), "||||", "aedit", supply, Ttexts::bothtexts);
    keyrow("keypad enter on reset resets", "2|3|5", "resetbtn", key(Qt::Key_Enter, Qt::KeypadModifier), "||||", "aedit",
           supply, Ttexts::bothtexts);
    keyrow("plain s on reset solves", "2|3|5", "resetbtn", ::keys("s"), "2|3|5|1|1", "resetbtn", found);
    keyrow("capital S on info solves", "2|3|5", "infobtn", key(Qt::Key_S, Qt::ShiftModifier), "2|3|5|1|1", "infobtn",
           found);
    keyrow("plain r on solve resets", "2|3|5", "gobtn", ::keys("r"), "||||", "aedit", supply);
    keyrow("other letters on a button do nothing", "2|3|5", "gobtn", ::keys("x5-"), "2|3|5||", "gobtn", supply);
    keyrow("plain n on solve steps", "2|3|5", "gobtn", key(Qt::Key_Return) + ::keys("n"), "2|3|5|4|-1", "gobtn", found);
    keyrow("plain p on reset steps back", "2|3|5", "resetbtn", ::keys("sp"), "2|3|5|-2|3", "resetbtn", found);
    keyrow("plain n without a solution does nothing", "2|3|5", "gobtn", ::keys("n"), "2|3|5||", "gobtn", supply);
}

// Alt with a button's letter presses it from anywhere in the window; the step
// buttons' only while there is a solution.
void tst_keyboard::mnemonics_data()
{
    keycolumns();
    keyrow("alt+s in a field solves, focus stays", "2|3|5", "Cedit", key(Qt::Key_S, Qt::AltModifier), "2|3|5|1|1", "Cedit",
           found);
    keyrow("alt+r in a field resets", "2|3|5", "Bedit", key(Qt::Key_R, Qt::AltModifier), "||||", "aedit", supply);
    keyrow("alt+n steps to the next solution", "2|3|5", "gobtn", key(Qt::Key_Return) + key(Qt::Key_N, Qt::AltModifier),
           "2|3|5|4|-1", "gobtn", found);
    keyrow("alt+p steps to the previous solution", "2|3|5", "gobtn", key(Qt::Key_Return) + key(Qt::Key_P, Qt::AltModifier),
           "2|3|5|-2|3", "gobtn", found);
    keyrow("alt+n in a field steps, focus stays", "2|3|5", "Cedit",
           key(Qt::Key_S, Qt::AltModifier) + key(Qt::Key_N, Qt::AltModifier), "2|3|5|4|-1", "Cedit", found);
    keyrow("alt+n without a solution does nothing", "2|3|5", "gobtn", key(Qt::Key_N, Qt::AltModifier), "2|3|5||", "gobtn",
           supply);
}

void tst_keyboard::typinglimit_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("expected");

    QTest::newRow("tenth character into A") << "aedit" << "" << ::keys("1234567890") << "123456789";
    QTest::newRow("tenth character into B") << "Bedit" << "" << ::keys("-12345678") + ::keys("9") << "-12345678";
    QTest::newRow("seventh character into C") << "Cedit" << "" << ::keys("1234567") << "123456";
    QTest::newRow("into the middle of a full field") << "Cedit" << "123456" << key(Qt::Key_Home) + ::keys("9") << "123456";
    QTest::newRow("full field after a deletion") << "aedit" << "123456789"
                                                 << key(Qt::Key_End) + key(Qt::Key_Backspace) + ::keys("77") << "123456787";
}

void tst_keyboard::typinglimit()
{
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(QTestEventList, events);
    QFETCH(QString, expected);

    Tprogram p;
    QVERIFY(p.ready());
    auto *edit = p.Form1.findChild<QLineEdit *>(field);
    edit->setText(start);
    edit->setFocus(Qt::TabFocusReason);
    events.simulate(edit);
    QCOMPARE(edit->text(), expected);
}

void tst_keyboard::pastelimit_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("selectfrom");
    QTest::addColumn<int>("selectlength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ten digits into an empty A") << "aedit" << "" << 0 << 0 << "1234567890" << "123456789";
    QTest::newRow("cut at the caret") << "Cedit" << "12" << 1 << 0 << "99999" << "199992";
    QTest::newRow("full field takes nothing") << "Cedit" << "123456" << 3 << 0 << "7" << "123456";
    QTest::newRow("replacing a selection") << "aedit" << "12345" << 0 << 5 << "9876543210" << "987654321";
    QTest::newRow("not filtered") << "Bedit" << "" << 0 << 0 << " $ff" << " $ff";
    // An emoji is two UTF-16 units but one character: never cut in half.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("six emoji fit") << "aedit" << "" << 0 << 0 << emoji.repeated(6) << emoji.repeated(6);
    QTest::newRow("ten emoji, nine kept") << "aedit" << "" << 0 << 0 << emoji.repeated(10) << emoji.repeated(9);
    QTest::newRow("eight digits and an emoji fit") << "aedit" << "" << 0 << 0 << "12345678" + emoji << "12345678" + emoji;
    QTest::newRow("an emoji that does not fit is left out whole") << "Cedit" << "12345" << 5 << 0 << "6" + emoji << "123456";
    QTest::newRow("pasted between emoji halves of a pair") << "Cedit" << emoji + emoji << 2 << 0 << emoji.repeated(5) << emoji.repeated(6);
    // Characters that share a half of their pairs: the edit starts or ends
    // inside a pair.
    QTest::newRow("paste starting inside a shared first half") << "Cedit" << "1234" + emoji << 4 << 0
                                                               << QString::fromUcs4(U"\U0001F6019") << "1234" + QString::fromUcs4(U"\U0001F601") + emoji;
    QTest::newRow("paste ending inside a shared last half") << "Cedit" << "12" + emoji + "34" << 2 << 2
                                                             << QString::fromUcs4(U"99\U0001F200") << "129934";
    QTest::newRow("full field of emoji takes nothing") << "Cedit" << emoji.repeated(6) << 2 << 0 << "7" << emoji.repeated(6);
}

// Paste from the field's context menu (QLineEdit::paste) bypasses the key
// preview and is only cut to the field's limit.
void tst_keyboard::pastelimit()
{
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(int, selectfrom);
    QFETCH(int, selectlength);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);

    Tprogram p;
    QVERIFY(p.ready());
    auto *edit = p.Form1.findChild<QLineEdit *>(field);
    edit->setText(start);
    edit->setFocus(Qt::MouseFocusReason);
    edit->setSelection(selectfrom, selectlength);
    if (selectlength == 0)
        edit->setCursorPosition(selectfrom);
    QGuiApplication::clipboard()->setText(clipboard);
    edit->paste();
    QCOMPARE(edit->text(), expected);
}

void tst_keyboard::editkeys_data()
{
    QTest::addColumn<QString>("start"); // A, all of it selected
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("clipboard"); // "12x" before the keys

    QTest::newRow("shift+insert pastes, unfiltered as the menu's paste")
        << "" << key(Qt::Key_Insert, Qt::ShiftModifier) << "12x" << "12x";
    QTest::newRow("ctrl+insert copies") << "-7" << key(Qt::Key_Insert, Qt::ControlModifier) << "-7" << "-7";
    QTest::newRow("shift+delete cuts") << "-7" << key(Qt::Key_Delete, Qt::ShiftModifier) << "" << "-7";
    QTest::newRow("ctrl+v, ctrl+c and ctrl+x are swallowed")
        << "-7" << key(Qt::Key_C, Qt::ControlModifier) + key(Qt::Key_X, Qt::ControlModifier) + key(Qt::Key_V, Qt::ControlModifier)
        << "-7" << "12x";
}

// The edit keys that type no character are the platform's own and stay, as
// the README and the manual page say; the Ctrl letters are swallowed.
void tst_keyboard::editkeys()
{
    QFETCH(QString, start);
    QFETCH(QTestEventList, events);
    QFETCH(QString, expected);
    QFETCH(QString, clipboard);

    Tprogram p;
    QVERIFY(p.ready());
    QGuiApplication::clipboard()->setText(QStringLiteral("12x"));
    p.aedit->setText(start);
    p.aedit->setFocus(Qt::TabFocusReason);
    p.aedit->selectAll();
    events.simulate(p.aedit);
    QCOMPARE(p.aedit->text(), expected);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

// A reduced equation can be longer than the field's limit: it must be shown
// whole, or the next solve would use another number.
void tst_keyboard::codewritesarenotlimited()
{
    Tprogram p;
    QVERIFY(p.ready());
    p.aedit->setText("$7FFFFFFE");
    p.Bedit->setText("2");
    p.Cedit->setText("2");
    p.gobtn->click();
    QCOMPARE(p.fields(), QStringLiteral("1073741823|1|1||"));
    p.gobtn->click();
    QCOMPARE(p.fields(), QStringLiteral("1073741823|1|1|0|1"));

    // Over its limit, the field takes no typing until it is short enough again.
    p.aedit->setFocus(Qt::MouseFocusReason);
    p.aedit->end(false);
    QTest::keyClicks(p.aedit, "5");
    QCOMPARE(p.aedit->text(), QStringLiteral("1073741823"));
    QTest::keyClick(p.aedit, Qt::Key_Backspace);
    QTest::keyClicks(p.aedit, "5");
    QCOMPARE(p.aedit->text(), QStringLiteral("107374182"));
}

// A keystroke that the full field refuses is no change: the solution stays.
void tst_keyboard::fulltypingkeepsthesolution()
{
    Tprogram p;
    QVERIFY(p.ready());
    p.enter("999999999", "1", "0");
    p.gobtn->click();
    QCOMPARE(p.fields(), QStringLiteral("999999999|1|0|0|0"));
    p.aedit->setFocus(Qt::MouseFocusReason);
    p.aedit->end(false);
    QTest::keyClicks(p.aedit, "5");
    QCOMPARE(p.fields(), QStringLiteral("999999999|1|0|0|0"));
    QCOMPARE(p.status(), found);
    QVERIFY(p.upbtn->isEnabled());
}

void tst_keyboard::clickintofieldselectsnothing()
{
    Tprogram p;
    QVERIFY(p.ready());
    p.Bedit->setText("123");
    p.Cedit->setText("45");
    QTest::mouseClick(p.Bedit, Qt::LeftButton);
    QCOMPARE(p.focus(), QStringLiteral("Bedit"));
    QVERIFY(!p.Bedit->hasSelectedText());

    // Entered by the keyboard, a field has its whole text selected.
    QTest::keyClick(p.Bedit, Qt::Key_Tab);
    QCOMPARE(p.Cedit->selectedText(), QStringLiteral("45"));
    QTest::keyClick(p.Cedit, Qt::Key_Backtab);
    QCOMPARE(p.Bedit->selectedText(), QStringLiteral("123"));
}

void tst_keyboard::clickonpushbuttonfocusesit()
{
    Tprogram p;
    QVERIFY(p.ready());
    p.enter("2", "3", "5");
    QTest::mouseClick(p.gobtn, Qt::LeftButton);
    QCOMPARE(p.focus(), QStringLiteral("gobtn"));
    QCOMPARE(p.fields(), QStringLiteral("2|3|5|1|1"));

    // With the focus left on "solve", a plain "s" solves again from scratch.
    QTest::mouseClick(p.upbtn, Qt::LeftButton);
    QCOMPARE(p.fields(), QStringLiteral("2|3|5|4|-1"));
    QTest::keyClicks(p.gobtn, "s");
    QCOMPARE(p.fields(), QStringLiteral("2|3|5|1|1"));
}

void tst_keyboard::stepbuttonsneverfocus_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("doubleclick");
    QTest::addColumn<QString>("shown");

    QTest::newRow("next") << "upbtn" << false << "5|-6";
    QTest::newRow("previous") << "downbtn" << false << "-1|4";
    QTest::newRow("double click on next steps twice") << "upbtn" << true << "8|-11";
    QTest::newRow("double click on previous steps twice") << "downbtn" << true << "-4|9";
}

void tst_keyboard::stepbuttonsneverfocus()
{
    QFETCH(QString, button);
    QFETCH(bool, doubleclick);
    QFETCH(QString, shown);

    Tprogram p;
    QVERIFY(p.ready());
    p.enter("5", "3", "7");
    QTest::keyClick(p.Cedit, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(p.fields(), QStringLiteral("5|3|7|2|-1"));

    auto *b = p.Form1.findChild<QToolButton *>(button);
    // A real double click arrives as press, release, double click, release.
    QTest::mousePress(b, Qt::LeftButton);
    QTest::mouseRelease(b, Qt::LeftButton);
    if (doubleclick) {
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(b->rect().center()), b->mapToGlobal(QPointF(b->rect().center())),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &dbl);
        QTest::mouseRelease(b, Qt::LeftButton);
    }
    QCOMPARE(p.fields(), QStringLiteral("5|3|7|") + shown);
    QCOMPARE(p.focus(), QStringLiteral("Cedit"));
}

// The input fields take no input method, so composed text comes from the
// window system as plain keys. Should an input method's text reach a field
// all the same, it gets in as the same characters typed one by one would, and
// no half-composed text stays on display.
void tst_keyboard::inputmethodtext_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("after");

    QTest::newRow("a composed letter") << "" << "" << "\u00e9" << "";
    QTest::newRow("a tilde from a dead key and space") << "" << "" << "~" << "";
    QTest::newRow("a composed letter and a digit at once") << "" << "" << "\u00fc7" << "7";
    QTest::newRow("two digits at once") << "" << "" << "12" << "12";
    QTest::newRow("a minus between digits") << "" << "" << "1-2" << "12";
    QTest::newRow("more than the field holds") << "1234567" << "" << "5678" << "123456756";
    QTest::newRow("a full-width digit") << "" << "" << "\uff15" << "";
    QTest::newRow("a digit") << "1" << "" << "7" << "17";
    QTest::newRow("the leading minus") << "" << "" << "-" << "-";
    QTest::newRow("a second minus") << "-" << "" << "-" << "-";
    QTest::newRow("a composition under way") << "5" << "\u00b4" << "" << "5";
}

void tst_keyboard::inputmethodtext()
{
    QFETCH(QString, before);
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(QString, after);

    Tprogram p;
    QVERIFY(p.ready());
    QVERIFY(!p.aedit->testAttribute(Qt::WA_InputMethodEnabled));
    QTest::keyClicks(p.aedit, before);
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QCoreApplication::sendEvent(p.aedit, &event);
    QCOMPARE(p.aedit->text(), after);
    QCOMPARE(p.aedit->inputMethodQuery(Qt::ImSurroundingText).toString(), after);
    // Nothing composed is left on display either: the field draws its text alone.
    QCOMPARE(p.aedit->displayText(), after);
}

// A double click selects the whole number, its sign included, so that a copy
// (and X11's selection, which a middle click pastes) carries "-1", not "1".
void tst_keyboard::doubleclickselectsthenumber_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");

    QTest::newRow("A") << "aedit" << "-12";
    QTest::newRow("C") << "Cedit" << "-7";
    QTest::newRow("x") << "xedit" << "2";
    QTest::newRow("y") << "yedit" << "-1";
}

void tst_keyboard::doubleclickselectsthenumber()
{
    QFETCH(QString, field);
    QFETCH(QString, shown);

    Tprogram p;
    QVERIFY(p.ready());
    if (field == QLatin1String("aedit") || field == QLatin1String("Cedit")) {
        p.enter(field == QLatin1String("aedit") ? shown : "5", "3", field == QLatin1String("Cedit") ? shown : "7");
    } else {
        p.enter("5", "3", "7");
        p.gobtn->click();
    }
    auto *edit = p.Form1.findChild<QLineEdit *>(field);
    QVERIFY(edit);
    QCOMPARE(edit->text(), shown);
    // On the last digit, where Qt's word selection would take the digits alone.
    QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(edit->fontMetrics().horizontalAdvance(shown), edit->height() / 2));
    QCOMPARE(edit->selectedText(), shown);
}

// The key filter swallows Ctrl+V, Ctrl+C, Ctrl+X, Ctrl+Z and Ctrl+A in the
// input fields, so their menu keeps its items and names none of those keys.
void tst_keyboard::contextmenunamesnoswallowedkey()
{
    Tprogram p;
    QVERIFY(p.ready());
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), p.aedit->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(p.aedit, &event);
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QStringList items;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        items << action->text();
        QVERIFY2(!action->text().contains('\t'), qPrintable(action->text()));
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
    }
    QCOMPARE(items, QStringList({"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
    menu->close();
}

QUOTRA_GUI_TEST_MAIN(tst_keyboard)
#include "tst_keyboard.moc"

