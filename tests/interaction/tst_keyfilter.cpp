#include "fakeview.h"

#include <QTest>

using namespace quotra;

Q_DECLARE_METATYPE(quotra::Tcontrol)

class tst_keyfilter : public QObject {
    Q_OBJECT

private slots:
    void characters_data();
    void characters();
    void typing_data();
    void typing();
};

void tst_keyfilter::characters_data()
{
    QTest::addColumn<Tcontrol>("focus");
    QTest::addColumn<QByteArray>("text"); // of the focused field
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<Tcontrol>("focusafter");

    using enum Tcontrol;
    QTest::newRow("backspace in a field") << aedit << QByteArray("12") << 8 << true << aedit;
    QTest::newRow("backspace on a button") << gobtn << QByteArray() << 8 << true << gobtn;
    QTest::newRow("digit 0") << Bedit << QByteArray("12") << int('0') << true << Bedit;
    QTest::newRow("digit 9") << Cedit << QByteArray("-") << int('9') << true << Cedit;
    QTest::newRow("minus into an empty field") << Cedit << QByteArray() << int('-') << true << Cedit;
    QTest::newRow("minus after a minus") << Cedit << QByteArray("-") << int('-') << false << Cedit;
    QTest::newRow("minus into a filled field") << aedit << QByteArray("12") << int('-') << false << aedit;
    QTest::newRow("enter in A") << aedit << QByteArray("5") << 13 << false << Bedit;
    QTest::newRow("enter in B") << Bedit << QByteArray() << 13 << false << Cedit;
    QTest::newRow("enter in C") << Cedit << QByteArray("7") << 13 << false << gobtn;
    QTest::newRow("plus sign") << aedit << QByteArray() << int('+') << false << aedit;
    QTest::newRow("letter") << aedit << QByteArray() << int('s') << false << aedit;
    QTest::newRow("blank") << Bedit << QByteArray("1") << int(' ') << false << Bedit;
    QTest::newRow("decimal point") << Bedit << QByteArray("1") << int('.') << false << Bedit;
    QTest::newRow("dollar") << aedit << QByteArray() << int('$') << false << aedit;
    QTest::newRow("ctrl+c") << aedit << QByteArray("1") << 3 << false << aedit;
    QTest::newRow("ctrl+v") << aedit << QByteArray("1") << 22 << false << aedit;
    QTest::newRow("ctrl+x") << aedit << QByteArray("1") << 24 << false << aedit;
    QTest::newRow("ctrl+z") << aedit << QByteArray("1") << 26 << false << aedit;
    QTest::newRow("escape in a field") << Cedit << QByteArray() << 27 << false << Cedit;
    QTest::newRow("8-bit character") << aedit << QByteArray() << 0xb5 << false << aedit;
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
    v.setactivecontrol(focus);

    char c = static_cast<char>(key);
    v.actions.FormKeyPress(c);
    QCOMPARE(int(static_cast<unsigned char>(c)), passes ? key : 0);
    QCOMPARE(controlname(v.activecontrol()), controlname(focusafter));
}

// What the user ends up with in a field, keystroke by keystroke.
void tst_keyfilter::typing_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QString>("result");

    QTest::newRow("negative number") << QByteArray("-12") << "-12";
    QTest::newRow("minus after a digit") << QByteArray("5-") << "5";
    QTest::newRow("second minus") << QByteArray("--7") << "-7";
    QTest::newRow("letters and blanks") << QByteArray("1 a2.3") << "123";
    QTest::newRow("backspace then minus") << QByteArray("5\b-4") << "-4";
    QTest::newRow("lone minus stays") << QByteArray("-") << "-";
}

void tst_keyfilter::typing()
{
    QFETCH(QByteArray, keys);
    QFETCH(QString, result);

    Tfakeview v;
    v.actions.resetbtnClick();
    v.type(keys.toStdString());
    QCOMPARE(QString::fromStdString(v.text(Tcontrol::aedit)), result);
}

QTEST_GUILESS_MAIN(tst_keyfilter)
#include "tst_keyfilter.moc"
