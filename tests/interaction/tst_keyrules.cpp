// The rules at the views' edges, which both views follow: what a key press
// types, Alt with a letter, text that arrives all at once, the length limit in
// characters, and which change events count.

#include "fakeview.h"

#include "interaction/keys.h"
#include "interaction/mainevents.h"

#include <QTest>

using namespace quotra;

// Checks the rules that sit between a toolkit's raw input and the program's own logic. Small
// builders make Tkeypress values, which typedcharacter() turns into one byte or keypreview() into
// a button to press. Text that arrives at once goes through arrivingtext() with the field's text
// split around the selection, while limitededit() works the other way, from the text before and
// after an edit. The last test sends a change event and looks at whether the solution stays. Tests
// that need a window make a new Tfakeview for each row and reset it first, so no row depends on
// another.
Q_DECLARE_METATYPE(quotra::Tcontrol)
Q_DECLARE_METATYPE(quotra::Tkeypress)

class tst_keyrules : public QObject {
    Q_OBJECT

private slots:
    void typed_data();
    void typed();
    void altletters_data();
    void altletters();
    void arriving_data();
    void arriving();
    void limit_data();
    void limit();
    void changeevents_data();
    void changeevents();
};

namespace {

// A key known only by the text it types; its place and its name stay at their defaults.
Tkeypress character(char32_t c)
{
    Tkeypress k;
    k.character = c;
    return k;
}

// The second argument is the text a platform may attach to a named key; left out, the key comes
// without any.
Tkeypress named(Tnamedkey key, char32_t c = 0)
{
    Tkeypress k;
    k.named = key;
    k.character = c;
    return k;
}

// The letter stands for the key's place and c for the text attached to it; the two are separate so
// that rows can make them disagree.
Tkeypress withctrl(char letter, char32_t c = 0)
{
    Tkeypress k;
    k.letter = letter;
    k.character = c;
    k.ctrl = true;
    return k;
}

Tkeypress withalt(char letter, char32_t c = 0, bool ctrl = false)
{
    Tkeypress k;
    k.letter = letter;
    k.character = c;
    k.alt = true;
    k.ctrl = ctrl;
    return k;
}

} // namespace

void tst_keyrules::typed_data()
{
    QTest::addColumn<Tkeypress>("key");
    QTest::addColumn<int>("typed");

    QTest::newRow("a digit") << character('7') << int('7');
    QTest::newRow("a Latin-1 letter") << character(0xe9) << 0xe9;
    // The result is one 8-bit character: values up to 0xff pass as they are, as 0xe9 does above,
    // and anything higher becomes a question mark.
    QTest::newRow("beyond 8 bits") << character(0x20ac) << int('?');
    QTest::newRow("beyond the first plane") << character(0x1f600) << int('?');
    QTest::newRow("no character (an arrow)") << Tkeypress{} << 0;
    // Enter gives a carriage return with or without text of its own, so both kinds of platform end
    // up the same.
    QTest::newRow("Enter with no text, as a browser has it") << named(Tnamedkey::enter) << int('\r');
    QTest::newRow("Enter with its text, as X11 has it") << named(Tnamedkey::enter, '\r') << int('\r');
    QTest::newRow("Backspace") << named(Tnamedkey::backspace) << int('\b');
    QTest::newRow("Esc") << named(Tnamedkey::escape, 0x1b) << 0x1b;
    // The key's name outweighs its text: the attached tab character is ignored.
    QTest::newRow("Tab types nothing, whatever its text") << named(Tnamedkey::tab, '\t') << 0;
    QTest::newRow("Delete types nothing") << named(Tnamedkey::del, 0x7f) << 0;
    // Ctrl with a letter gives the letter's number in the alphabet: v is the 22nd, so 22, and a
    // gives 1.
    QTest::newRow("Ctrl+V by its place") << withctrl('v') << 22;
    QTest::newRow("Ctrl+A whatever text the platform attaches") << withctrl('a', 'a') << 1;
    QTest::newRow("Ctrl with a digit types the digit") << withctrl(0, '5') << int('5');
}

void tst_keyrules::typed()
{
    QFETCH(Tkeypress, key);
    QFETCH(int, typed);
    // Where char is signed, 0xe9 would turn into -23 as an int; the step through unsigned char
    // keeps it at 233.
    QCOMPARE(int(static_cast<unsigned char>(typedcharacter(key))), typed);
}

void tst_keyrules::altletters_data()
{
    QTest::addColumn<Tcontrol>("focus");
    QTest::addColumn<Tkeypress>("key");
    QTest::addColumn<Tcontrol>("press");
    QTest::addColumn<bool>("swallowed");

    QTest::newRow("Alt+S in A: solve, not typed") << Tcontrol::aedit << withalt('s', 's') << Tcontrol::gobtn << true;
    // 0xae is what some layouts type for Alt+R. It is no letter, so the key's place, r, finds the
    // button.
    QTest::newRow("Alt+R on a button") << Tcontrol::gobtn << withalt('r', 0xae) << Tcontrol::resetbtn << true;
    // No solution is on display here, so stepping is off and its letter presses nothing. On a
    // button there is also nothing to type, and the key isn't swallowed.
    QTest::newRow("Alt+N while stepping is off: nothing") << Tcontrol::gobtn << withalt('n') << Tcontrol::none << false;
    // In a field the key is swallowed even though it presses nothing; otherwise its letter would
    // end up in the text.
    QTest::newRow("Alt with a letter of no button in a field") << Tcontrol::Bedit << withalt('x', 'x') << Tcontrol::none
                                                                << true;
    QTest::newRow("Alt with a digit in a field: never typed") << Tcontrol::Cedit << withalt(0, '5') << Tcontrol::none
                                                               << true;
    QTest::newRow("Alt with a letter of no button on a button") << Tcontrol::infobtn << withalt('q') << Tcontrol::none
                                                                 << false;
    QTest::newRow("Ctrl+Alt is no mnemonic") << Tcontrol::gobtn << withalt('s', 0, true) << Tcontrol::none << false;
}

void tst_keyrules::altletters()
{
    QFETCH(Tcontrol, focus);
    QFETCH(Tkeypress, key);
    QFETCH(Tcontrol, press);
    QFETCH(bool, swallowed);

    Tfakeview v;
    // Only a reset and no solve: this is what leaves the stepping buttons off for the Alt+N row.
    v.actions.resetbtnClick();
    v.setactivecontrol(focus);
    const Tmainactions::Tkeystep step = v.actions.keypreview(key);
    QCOMPARE(controlname(step.press), controlname(press));
    QCOMPARE(step.swallowed, swallowed);
}

void tst_keyrules::arriving_data()
{
    QTest::addColumn<QString>("before"); // the field's text before the selection
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("text");  // what arrives at once
    QTest::addColumn<bool>("focused");  // whether the field still has the focus
    QTest::addColumn<QString>("in");    // what gets in at the selection

    QTest::newRow("one digit") << "" << "" << "" << "4" << true << "4";
    QTest::newRow("two digits at once") << "" << "" << "" << "12" << true << "12";
    QTest::newRow("a minus, then digits") << "" << "" << "" << "-12" << true << "-12";
    // A refused character is skipped and the rest still goes in. Each one is judged against the
    // text as grown so far, so the minus comes too late after the 1.
    QTest::newRow("a minus after a digit stays out") << "" << "" << "" << "1-2" << true << "12";
    QTest::newRow("a second minus stays out") << "" << "" << "" << "--3" << true << "-3";
    QTest::newRow("a minus into a field with text") << "" << "" << "7" << "-1" << true << "1";
    // The filter reads the field's text, selection and all, as for a typed
    // minus; once a digit has replaced the selection, the text has grown.
    QTest::newRow("a minus over a selected number stays out") << "" << "5" << "" << "-" << true << "";
    QTest::newRow("a digit over the selection, then a minus") << "" << "5" << "" << "1-" << true << "1";
    QTest::newRow("letters, a full-width digit, an emoji") << "" << "" << ""
                                                          << QString::fromUcs4(U"a\uff11\U0001F6002") << true << "2";
    QTest::newRow("a control character") << "" << "" << "" << "1\r2\t3" << true << "123";
    // A holds nine characters.
    QTest::newRow("no more than the field holds") << "1234567" << "" << "" << "5678" << true << "56";
    // Three emoji count as three characters, though they take twelve bytes in UTF-8, so six of the
    // nine places are free.
    QTest::newRow("the room counts characters") << QString::fromUcs4(U"\U0001F600\U0001F600\U0001F600") << "" << ""
                                                << "1234567" << true << "123456";
    // The selected seven characters will be replaced and don't count: 2 stay, so 7 of the 8
    // arriving get in.
    QTest::newRow("a selection makes room") << "12" << "3456789" << "" << "78901234" << true << "7890123";
    QTest::newRow("a full field takes nothing") << "123456789" << "" << "" << "7" << true << "";
    QTest::newRow("a field that lost the focus takes nothing") << "" << "" << "" << "12" << false << "";
    QTest::newRow("nothing") << "" << "" << "" << "" << true << "";
}

void tst_keyrules::arriving()
{
    QFETCH(QString, before);
    QFETCH(QString, selected);
    QFETCH(QString, after);
    QFETCH(QString, text);
    QFETCH(bool, focused);
    QFETCH(QString, in);

    Tfakeview v;
    v.actions.resetbtnClick();
    // The field holds the selection too, while the call below gets only the text on either side of
    // it.
    v.settext(Tcontrol::aedit, (before + selected + after).toStdString());
    v.setactivecontrol(focused ? Tcontrol::aedit : Tcontrol::Bedit);
    // The result is what to insert at the selection, not the field's new text.
    const std::string got =
        v.actions.arrivingtext(Tcontrol::aedit, before.toStdString(), after.toStdString(), text.toStdString());
    QCOMPARE(QString::fromStdString(got), in);
}

void tst_keyrules::limit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("end"); // where the new run ends, in characters

    QTest::newRow("within the limit") << "12" << "123" << 6 << "123" << 3;
    // The text in common at the front is "12", so the last 2 belongs to the paste and must not be
    // matched with the old 2 again. Four places are left and "3456" fills them.
    QTest::newRow("a paste cut to the room left") << "12" << "1234567892" << 6 << "123456" << 6;
    // The 1 in front and the 9 at the end are the old text, leaving room for 4 of the new run:
    // "2345". The 9 stays behind it, so the run ends at 5.
    QTest::newRow("a paste into the middle") << "19" << "1234567899" << 6 << "123459" << 5;
    QTest::newRow("a full field takes no more") << "123456" << "1234567" << 6 << "123456" << 6;
    QTest::newRow("over a selection") << "123456" << "1abcdef6" << 6 << "1abcd6" << 5;
    QTest::newRow("an emoji counts once") << "12345" << QString::fromUcs4(U"12345\U0001F600") << 6
                                          << QString::fromUcs4(U"12345\U0001F600") << 6;
    QTest::newRow("an emoji is never cut in half") << "12345" << QString::fromUcs4(U"12345\U0001F600\U0001F600") << 6
                                                   << QString::fromUcs4(U"12345\U0001F600") << 6;
    // U+1F600 and U+1F603 differ only in their last UTF-8 byte. A comparison by bytes has to step
    // back to the start of the character, or the cut would fall inside it.
    QTest::newRow("over an emoji, with one sharing its first bytes") << QString::fromUcs4(U"12345\U0001F600")
                                                                     << QString::fromUcs4(U"12345\U0001F603\U0001F603") << 6
                                                                     << QString::fromUcs4(U"12345\U0001F603") << 6;
    // Both texts end in the byte 0xa9, but in different characters, © and é. The shared byte must
    // not be taken for an old ending that is kept.
    QTest::newRow("a new run sharing a last byte with the old text") << "1\u00a9" << "1x\u00e9" << 2 << "1x" << 2;
    QTest::newRow("a shorter text is kept whole") << "1234567" << "123456" << 3 << "123456" << 6;
    // An edit that makes the text no longer is let through even above the limit. The end reported
    // is then that of the whole text, 8, and not the place after the x.
    QTest::newRow("a replaced run no longer than before") << "12345678" << "1234x678" << 6 << "1234x678" << 8;
}

void tst_keyrules::limit()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, limit);
    QFETCH(QString, kept);
    QFETCH(int, end);

    std::size_t at = 0;
    const std::string result = limitededit(before.toStdString(), after.toStdString(), std::size_t(limit), at);
    QCOMPARE(QString::fromStdString(result), kept);
    // The position comes back in bytes. Counting code points of the part before it gives
    // characters, where QString's own size would count an emoji as two.
    QCOMPARE(QString::fromStdString(result.substr(0, at)).toUcs4().size(), end);
}

// A change event counts only when the field's text differs from the one last
// seen: typing "5" over the selected "5" of a solved 5, 3, 7 keeps the
// solution on display.
void tst_keyrules::changeevents_data()
{
    QTest::addColumn<QString>("A");
    QTest::addColumn<bool>("solutionkept");

    QTest::newRow("the same text") << "5" << true;
    QTest::newRow("another text") << "6" << false;
    QTest::newRow("emptied") << "" << false;
}

void tst_keyrules::changeevents()
{
    QFETCH(QString, A);
    QFETCH(bool, solutionkept);

    Tfakeview v;
    v.actions.resetbtnClick();
    v.solve("5", "3", "7");
    // The solution of 5, 3, 7 is 2 and -1, as 5*2 + 3*(-1) = 7. Checking it first makes sure there
    // is a solution that the event could take away.
    QCOMPARE(v.fields(), QStringLiteral("5|3|7|2|-1"));
    // As a toolkit reports an edit, whether or not it changed the text.
    v.settext(Tcontrol::aedit, A.toStdString());
    // The event itself doesn't say whether the text changed, so the handler has to find out by
    // comparing.
    runevent(v.actions, Tevent::change, Tcontrol::aedit);
    QCOMPARE(v.actions.state().solutionshown, solutionkept);
    QCOMPARE(v.enabled(Tcontrol::upbtn), solutionkept);
}

QTEST_GUILESS_MAIN(tst_keyrules)
#include "tst_keyrules.moc"
