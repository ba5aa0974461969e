/*
 * Checks what becomes of a key, at three levels that build on each other. FormKeyPress filters one
 * character in place, setting it to 0 when it swallows it, and moves the focus on Enter.
 * keypreview runs that filter and then may name a button to press, while mnemonic looks up the
 * button for a letter. Every case starts with resetbtnClick, which puts the focus in A and
 * disables the step buttons; rows marked solved then enable them by solving 2 x + 3 y = 5. The
 * focus is set after that, because solving moves it.
 */
#include "fakeview.h"

#include <QTest>

using namespace quotra;

// Lets the enum travel as a test column and be read back by QFETCH. The macro has to stand at
// global scope, hence the qualified name.
Q_DECLARE_METATYPE(quotra::Tcontrol)

class tst_keyfilter : public QObject {
    Q_OBJECT

private slots:
    void characters_data();
    void characters();
    void typing_data();
    void typing();
    void buttonkeys_data();
    void buttonkeys();
    void mnemonics_data();
    void mnemonics();
};

void tst_keyfilter::characters_data()
{
    QTest::addColumn<Tcontrol>("focus");
    QTest::addColumn<QByteArray>("text"); // of the focused field
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<Tcontrol>("focusafter");

    using enum Tcontrol;
    // The three input fields let through backspace, digits and a minus in an empty field. On
    // buttons, output fields or with no focus every key passes untouched.
    QTest::newRow("backspace in a field") << aedit << QByteArray("12") << 8 << true << aedit;
    QTest::newRow("backspace on a button") << gobtn << QByteArray() << 8 << true << gobtn;
    QTest::newRow("digit 0") << Bedit << QByteArray("12") << int('0') << true << Bedit;
    QTest::newRow("digit 9") << Cedit << QByteArray("-") << int('9') << true << Cedit;
    QTest::newRow("minus into an empty field") << Cedit << QByteArray() << int('-') << true << Cedit;
    // A minus is judged by whether the field already has text, not by what that text is, so a lone
    // minus blocks a second one just as 12 does.
    QTest::newRow("minus after a minus") << Cedit << QByteArray("-") << int('-') << false << Cedit;
    QTest::newRow("minus into a filled field") << aedit << QByteArray("12") << int('-') << false << aedit;
    // Enter is swallowed and walks the focus from A to B to C to solve. The row for B has an empty
    // field: the walk does not ask for a value.
    QTest::newRow("enter in A") << aedit << QByteArray("5") << 13 << false << Bedit;
    QTest::newRow("enter in B") << Bedit << QByteArray() << 13 << false << Cedit;
    QTest::newRow("enter in C") << Cedit << QByteArray("7") << 13 << false << gobtn;
    QTest::newRow("plus sign") << aedit << QByteArray() << int('+') << false << aedit;
    QTest::newRow("letter") << aedit << QByteArray() << int('s') << false << aedit;
    QTest::newRow("blank") << Bedit << QByteArray("1") << int(' ') << false << Bedit;
    QTest::newRow("decimal point") << Bedit << QByteArray("1") << int('.') << false << Bedit;
    QTest::newRow("dollar") << aedit << QByteArray() << int('$') << false << aedit;
    // Control characters are swallowed in the input fields like other characters that cannot be
    // part of a number.
    QTest::newRow("ctrl+c") << aedit << QByteArray("1") << 3 << false << aedit;
    QTest::newRow("ctrl+v") << aedit << QByteArray("1") << 22 << false << aedit;
    QTest::newRow("ctrl+x") << aedit << QByteArray("1") << 24 << false << aedit;
    QTest::newRow("ctrl+z") << aedit << QByteArray("1") << 26 << false << aedit;
    QTest::newRow("escape in a field") << Cedit << QByteArray() << 27 << false << Cedit;
    // Above 127, so it turns negative where char is signed: 0xb5 is 181 and becomes -75. It must
    // be refused like other non-digits and not be mistaken for a control code.
    QTest::newRow("8-bit character") << aedit << QByteArray() << 0xb5 << false << aedit;
    // On a button Enter has to survive the filter, because keypreview turns it into a press
    // afterwards.
    QTest::newRow("enter on solve") << gobtn << QByteArray() << 13 << true << gobtn;
    QTest::newRow("mnemonic on a button") << resetbtn << QByteArray() << int('s') << true << resetbtn;
    QTest::newRow("minus on a button") << infobtn << QByteArray() << int('-') << true << infobtn;
    QTest::newRow("letter in an output field") << xedit << QByteArray() << int('a') << true << xedit;
    QTest::newRow("no control focused") << none << QByteArray() << int('a') << true << none;
}

void tst_keyfilter::characters()
{
    QFETCH(Tcontrol, focus);
    QFETCH(QByteArray, text);
    QFETCH(int, key);
    QFETCH(bool, passes);
    QFETCH(Tcontrol, focusafter);

    Tfakeview v;
    v.actions.resetbtnClick();
    if (!text.isEmpty())
        v.settext(focus, text.toStdString());
    // Done after the text is set, so that the focus under test is what FormKeyPress finds.
    v.setactivecontrol(focus);

    // FormKeyPress takes the character by reference and changes it, so it needs a variable of its
    // own.
    char c = static_cast<char>(key);
    v.actions.FormKeyPress(c);
    // The cast to unsigned char undoes the sign, bringing -75 back to 181; without it a passed key
    // above 127 could not equal the int of the row.
    QCOMPARE(int(static_cast<unsigned char>(c)), passes ? key : 0);
    QCOMPARE(controlname(v.activecontrol()), controlname(focusafter));
}

// What the user ends up with in a field, keystroke by keystroke.
void tst_keyfilter::typing_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QString>("result");

    QTest::newRow("negative number") << QByteArray("-12") << "-12";
    // The minus is dropped, not moved to the front: the field keeps 5.
    QTest::newRow("minus after a digit") << QByteArray("5-") << "5";
    QTest::newRow("second minus") << QByteArray("--7") << "-7";
    // The blank, the a and the point are dropped one by one while the digits around them stay,
    // leaving 123.
    QTest::newRow("letters and blanks") << QByteArray("1 a2.3") << "123";
    // The backspace empties the field, which makes the minus acceptable again.
    QTest::newRow("backspace then minus") << QByteArray("5\b-4") << "-4";
    // The filter sees one key at a time and cannot know that no digit will follow, so a lone minus
    // can remain and is only refused when it is converted.
    QTest::newRow("lone minus stays") << QByteArray("-") << "-";
}

void tst_keyfilter::typing()
{
    QFETCH(QByteArray, keys);
    QFETCH(QString, result);

    Tfakeview v;
    v.actions.resetbtnClick();
    // No focus is set here: the keys go to A, where the reset has put it.
    v.type(keys.toStdString());
    QCOMPARE(QString::fromStdString(v.text(Tcontrol::aedit)), result);
}

// The whole key preview: the filter, then Enter and the plain mnemonic
// letters on a focused push button, which name the button to press.
void tst_keyfilter::buttonkeys_data()
{
    QTest::addColumn<Tcontrol>("focus");
    QTest::addColumn<bool>("solved"); // 2 x + 3 y = 5 solved first, so the step buttons are enabled
    QTest::addColumn<int>("key");
    // True when the window must not pass the key on. Enter and mnemonics count as swallowed
    // because the press replaces them.
    QTest::addColumn<bool>("swallowed");
    QTest::addColumn<Tcontrol>("press");
    QTest::addColumn<Tcontrol>("focusafter");

    using enum Tcontrol;
    QTest::newRow("enter on solve presses it") << gobtn << false << 13 << true << gobtn << gobtn;
    QTest::newRow("enter on reset presses it") << resetbtn << false << 13 << true << resetbtn << resetbtn;
    QTest::newRow("enter on info presses it") << infobtn << false << 13 << true << infobtn << infobtn;
    // Only names the button. The focus stays where it was, and so pressing solve from reset does
    // not by itself move it.
    QTest::newRow("s on reset presses solve") << resetbtn << false << int('s') << true << gobtn << resetbtn;
    QTest::newRow("capital S on reset presses solve") << resetbtn << false << int('S') << true << gobtn << resetbtn;
    QTest::newRow("r on solve presses reset") << gobtn << false << int('r') << true << resetbtn << gobtn;
    QTest::newRow("i on solve presses info") << gobtn << false << int('i') << true << infobtn << gobtn;
    // The letter counts only while its button is enabled. Compare the same key without a solution
    // further down, which is neither swallowed nor turned into a press.
    QTest::newRow("n on solve steps when a solution shows") << gobtn << true << int('n') << true << upbtn << gobtn;
    QTest::newRow("p on info steps back when a solution shows") << infobtn << true << int('p') << true << downbtn << infobtn;
    QTest::newRow("n without a solution is no key of the window") << gobtn << false << int('n') << false << none << gobtn;
    // Solved first, so that all buttons are enabled and the letter fails only because it belongs
    // to none.
    QTest::newRow("another letter on a button") << gobtn << true << int('x') << false << none << gobtn;
    QTest::newRow("a digit on a button") << resetbtn << false << int('5') << false << none << resetbtn;
    QTest::newRow("backspace on a button") << gobtn << false << 8 << false << none << gobtn;
    QTest::newRow("s in a field is swallowed, not a mnemonic") << Cedit << false << int('s') << true << none << Cedit;
    // The filter moves the focus to solve while handling this very Enter. The swallowed key must
    // end there, otherwise the walk out of C would also start a solve.
    QTest::newRow("enter in C walks to solve, pressing nothing") << Cedit << false << 13 << true << none << gobtn;
    // Output fields are neither filtered nor treated as buttons, so the key reaches them unchanged
    // and presses nothing, even with a solution shown.
    QTest::newRow("enter in an output field goes to it") << xedit << true << 13 << false << none << xedit;
    QTest::newRow("s in an output field goes to it") << yedit << true << int('s') << false << none << yedit;
}

void tst_keyfilter::buttonkeys()
{
    QFETCH(Tcontrol, focus);
    QFETCH(bool, solved);
    QFETCH(int, key);
    QFETCH(bool, swallowed);
    QFETCH(Tcontrol, press);
    QFETCH(Tcontrol, focusafter);

    Tfakeview v;
    v.actions.resetbtnClick();
    if (solved)
        v.solve("2", "3", "5");
    v.setactivecontrol(focus);

    // The returned step is only inspected, not carried out; the focus checked below can therefore
    // have been moved by the filter alone.
    const Tmainactions::Tkeystep step = v.actions.keypreview(static_cast<char>(key));
    QCOMPARE(step.swallowed, swallowed);
    QCOMPARE(controlname(step.press), controlname(press));
    QCOMPARE(controlname(v.activecontrol()), controlname(focusafter));
}

// Alt with a letter: the enabled button whose mnemonic it is.
void tst_keyfilter::mnemonics_data()
{
    QTest::addColumn<bool>("solved");
    QTest::addColumn<int>("letter");
    QTest::addColumn<Tcontrol>("button");

    using enum Tcontrol;
    QTest::newRow("r") << false << int('r') << resetbtn;
    QTest::newRow("s") << false << int('s') << gobtn;
    // Case makes no difference, so Alt with Shift or caps lock finds the same button.
    QTest::newRow("I, in upper case") << false << int('I') << infobtn;
    QTest::newRow("n with a solution") << true << int('n') << upbtn;
    QTest::newRow("P with a solution") << true << int('P') << downbtn;
    // A disabled button is not found, which keeps the shortcut from stepping when there is no
    // solution.
    QTest::newRow("n without one: disabled") << false << int('n') << none;
    QTest::newRow("a letter of no button") << true << int('x') << none;
    // Input fields have no mnemonic, although their names begin with letters too.
    QTest::newRow("an input field's name") << true << int('a') << none;
    QTest::newRow("a digit") << true << int('1') << none;
}

void tst_keyfilter::mnemonics()
{
    QFETCH(bool, solved);
    QFETCH(int, letter);
    QFETCH(Tcontrol, button);

    Tfakeview v;
    v.actions.resetbtnClick();
    if (solved)
        v.solve("2", "3", "5");
    // Unlike keypreview the lookup does not depend on a focused button: in the unsolved rows the
    // focus is in A and the letters are still found.
    QCOMPARE(controlname(v.actions.mnemonic(static_cast<char>(letter))), controlname(button));
}

QTEST_GUILESS_MAIN(tst_keyfilter)
#include "tst_keyfilter.moc"
