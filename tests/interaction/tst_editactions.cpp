/*
 * Drives the reset, edit and step actions through Tfakeview, which stands in for the window and
 * records fields, focus, status, drawing and announcements. Each case builds its own view and
 * calls resetbtnClick first, which is the window's first activation; then it solves an equation A
 * x + B y = C and clicks or types. The checks compare what the view shows with what
 * actions.state() holds, since the two must move together. Stepping adds B to x and subtracts A
 * from y, which keeps the equation true.
 */
#include "fakeview.h"
#include "solver/checkedarith.h"
#include "support/throws.h"

#include <QTest>

using namespace quotra;

class tst_editactions : public QObject {
    Q_OBJECT

private slots:
    void firstactivation();
    void resetwithsolutionshown();
    void resetwithemptyfieldsraisesnoedit();
    void firstkeystroketakessolutionaway();
    void stepping_data();
    void stepping();
    void clicks_data();
    void clicks();
};

// The window's design has the step buttons enabled and the status pair is
// message 1 in green until the first activation resets the window.
void tst_editactions::firstactivation()
{
    Tfakeview v;
    QVERIFY(v.enabled(Tcontrol::upbtn));
    v.actions.resetbtnClick();
    // statusshown() gives the colour as red, green and blue, then a blank and the message, so this
    // is the prompt in blue.
    QCOMPARE(v.statusshown(), QStringLiteral("0,0,255 supply integers A, B and C"));
    QVERIFY(!v.enabled(Tcontrol::upbtn));
    QVERIFY(!v.enabled(Tcontrol::downbtn));
    QCOMPARE(controlname(v.activecontrol()), QStringLiteral("aedit"));
    // fields() joins A, B, C, x and y with bars; four bars with nothing between them are five
    // empty fields.
    QCOMPARE(v.fields(), QStringLiteral("||||"));
}

void tst_editactions::resetwithsolutionshown()
{
    Tfakeview v;
    v.actions.resetbtnClick();
    // 5 x + 3 y = 7 gives x 2, y -1, so all five fields hold text before the reset.
    v.solve("5", "3", "7");
    QVERIFY(v.actions.state().solutionshown);

    v.click(Tcontrol::resetbtn);
    QCOMPARE(v.fields(), QStringLiteral("||||"));
    QVERIFY(!v.actions.state().solutionshown);
    QVERIFY(!v.enabled(Tcontrol::upbtn));
    QVERIFY(!v.enabled(Tcontrol::downbtn));
    QCOMPARE(v.statusshown(), QStringLiteral("0,0,255 supply integers A, B and C"));
    QCOMPARE(controlname(v.activecontrol()), QStringLiteral("aedit"));
}

void tst_editactions::resetwithemptyfieldsraisesnoedit()
{
    Tfakeview v;
    v.actions.resetbtnClick();
    v.click(Tcontrol::resetbtn);
    // Counts from the creation of the view, so neither the first activation nor the click may
    // raise a change event for a field that is already empty.
    QCOMPARE(v.changeevents, 0);
}

void tst_editactions::firstkeystroketakessolutionaway()
{
    Tfakeview v;
    v.actions.resetbtnClick();
    v.solve("5", "3", "7");
    v.setactivecontrol(Tcontrol::Bedit);

    // The first key replaces the 3 that was in B, and this edit empties x and y, because the old
    // solution no longer belongs to the inputs shown.
    v.type("4");
    QCOMPARE(v.fields(), QStringLiteral("5|4|7||"));
    QVERIFY(!v.enabled(Tcontrol::upbtn));
    QVERIFY(!v.enabled(Tcontrol::downbtn));
    QCOMPARE(v.statusshown(), QStringLiteral("0,0,255 supply integers A, B and C"));

    // Later keystrokes draw nothing and change nothing else.
    const qsizetype drawn = v.drawlog.size();
    // This key is appended, giving 42. With the solution already gone there is nothing left to
    // clear, so the status area must not be drawn again.
    v.type("2");
    QCOMPARE(v.fields(), QStringLiteral("5|42|7||"));
    QCOMPARE(v.drawlog.size(), drawn);
}

void tst_editactions::stepping_data()
{
    QTest::addColumn<QString>("A");
    QTest::addColumn<QString>("B");
    QTest::addColumn<QString>("C");
    QTest::addColumn<QString>("presses"); // '+' next, '-' previous
    QTest::addColumn<QString>("shown"); // "x|y" after the presses
    QTest::addColumn<int>("refused"); // how many presses overflowed

    // 5 x + 3 y = 7 starts at 2|-1; next gives 2 + 3 = 5 and -1 - 5 = -6.
    QTest::newRow("next") << "5" << "3" << "7" << "+" << "5|-6" << 0;
    QTest::newRow("next, then previous twice") << "5" << "3" << "7" << "+--" << "-1|4" << 0;
    // With B negative, next lowers x: the start 2|1 goes to -1|-4 and then to -4|-9.
    QTest::newRow("negative step") << "5" << "-3" << "7" << "++" << "-4|-9" << 0;
    // Starts at 999999|0. Two steps reach x = 2000999997, still under 2147483647; a third would
    // need 3000999996.
    QTest::newRow("x up to its limit") << "1" << "999999999" << "999999" << "++" << "2000999997|-2" << 0;
    QTest::newRow("x past its limit is refused") << "1" << "999999999" << "999999" << "+++" << "2000999997|-2" << 1;
    // The refused press leaves x and y as they were, so previous goes back from the second step to
    // the first.
    QTest::newRow("previous after a refused next") << "1" << "999999999" << "999999" << "+++-" << "1000999998|-1" << 1;
    // y overflows while x would not: x must not move on its own.
    QTest::newRow("y past its limit keeps x too") << "999999999" << "1" << "999999" << "+++" << "2|-1998999999" << 1;
    QTest::newRow("previous after a refused y") << "999999999" << "1" << "999999" << "+++-" << "1|-999000000" << 1;
    // From 999999|0 two steps back give x = -1998999999; a third would pass -2147483648.
    QTest::newRow("previous past the lower limit") << "1" << "999999999" << "999999" << "---" << "-1998999999|2" << 1;
}

void tst_editactions::stepping()
{
    QFETCH(QString, A);
    QFETCH(QString, B);
    QFETCH(QString, C);
    QFETCH(QString, presses);
    QFETCH(QString, shown);
    QFETCH(int, refused);

    Tfakeview v;
    v.actions.resetbtnClick();
    v.solve(A.toStdString(), B.toStdString(), C.toStdString());
    int overflows = 0;
    for (const QChar press : presses) {
        // Each press is caught on its own, so the presses after an overflow still run. Anything
        // but an overflow or a clean return fails the row.
        const QString thrown = thrownmessage<Tintegeroverflow>([&] { v.click(press == '+' ? Tcontrol::upbtn : Tcontrol::downbtn); });
        if (thrown == "Integer overflow")
            ++overflows;
        else
            QCOMPARE(thrown, QStringLiteral("<nothing thrown>"));
    }

    QCOMPARE(overflows, refused);
    QCOMPARE(v.fields(), QStringList({A, B, C}).join('|') + '|' + shown);
    const QString stored = QString::number(v.actions.state().x) + '|' + QString::number(v.actions.state().y);
    // Compares the stored pair as well as the fields: had only one of them moved on a refused
    // press, the next step would start from a solution that is not shown.
    QCOMPARE(stored, shown);
    QCOMPARE(v.statusshown(), QStringLiteral("0,255,0 solution found"));
    // The message stays, so only the step itself can tell a screen reader of
    // the new solution.
    const QStringList xy = shown.split('|');
    QCOMPARE(v.announced.back(), QStringLiteral("solution found, x %1, y %2").arg(xy[0], xy[1]));
    // A refused step does not switch the buttons off, since the other direction is still possible.
    QVERIFY(v.enabled(Tcontrol::upbtn));
    QVERIFY(v.enabled(Tcontrol::downbtn));
}

// Each control's click as the window's bindings run it, with 2 x + 3 y = 5
// solved (x 1, y 1) and the focus left in C.
void tst_editactions::clicks_data()
{
    QTest::addColumn<Tcontrol>("control");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("infoshown");

    using enum Tcontrol;
    QTest::newRow("solve solves again") << gobtn << "2|3|5|1|1" << "gobtn" << 0;
    QTest::newRow("reset empties every field") << resetbtn << "||||" << "aedit" << 0;
    // From 1|1 the step gives 1 + 3 = 4 and 1 - 2 = -1. The focus stays in C, unlike after a click
    // on solve or info.
    QTest::newRow("next steps without taking the focus") << upbtn << "2|3|5|4|-1" << "Cedit" << 0;
    QTest::newRow("previous steps back") << downbtn << "2|3|5|-2|3" << "Cedit" << 0;
    QTest::newRow("info asks for the information window") << infobtn << "2|3|5|1|1" << "infobtn" << 1;
}

void tst_editactions::clicks()
{
    QFETCH(Tcontrol, control);
    QFETCH(QString, fields);
    QFETCH(QString, focus);
    QFETCH(int, infoshown);

    Tfakeview v;
    v.actions.resetbtnClick();
    v.solve("2", "3", "5");
    // A solve leaves the focus on gobtn, so it has to be moved to C afterwards; otherwise the rows
    // could not tell which clicks take it.
    v.setactivecontrol(Tcontrol::Cedit);
    v.click(control);
    QCOMPARE(v.fields(), fields);
    QCOMPARE(controlname(v.activecontrol()), focus);
    QCOMPARE(v.infoshown, infoshown);
}

QTEST_GUILESS_MAIN(tst_editactions)
#include "tst_editactions.moc"
