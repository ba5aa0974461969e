/*
 * Follows the solve action from the three input texts to its status, focus, fields and
 * announcements. The action first looks for an empty field, then converts the texts, refuses a
 * zero A or B, and ends by reducing, solving or reporting failure; the rows are chosen to fix that
 * order. Expected outcomes appear in the status line, whereas bad text and overflow escape as
 * exceptions. Later cases click solve again on the same view to show what one run leaves behind
 * for the next.
 */
#include "fakeview.h"
#include "interaction/conversion.h"
#include "solver/checkedarith.h"
#include "support/throws.h"

#include <QTest>

#include <stdexcept>

using namespace quotra;

class tst_solveaction : public QObject {
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
    void announced_data();
    void announced();
    void escapederrors_data();
    void escapederrors();
    void valuesconvertedbeforeafailurestay();
    void reducedthensolveagain();
    void solveagainreturnstosmallest();
};

void tst_solveaction::outcomes_data()
{
    QTest::addColumn<QString>("A");
    QTest::addColumn<QString>("B");
    QTest::addColumn<QString>("C");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<bool>("stepping");

    // The first empty field ends the check, so one message and one focus result even when all
    // three are missing.
    QTest::newRow("all empty: only A reported") << "" << "" << "" << "255,0,0 A is missing" << "aedit" << "||||" << false;
    // A is zero, which would be an error of its own, but the missing B is reported first.
    QTest::newRow("B empty, emptiness before zero test") << "0" << "" << "" << "255,0,0 B is missing" << "Bedit" << "0||||" << false;
    QTest::newRow("C empty") << "1" << "2" << "" << "255,0,0 C is missing" << "Cedit" << "1|2|||" << false;
    // A lone minus cannot be converted, yet no error escapes: emptiness is tested on the raw texts
    // of all three fields before any conversion.
    QTest::newRow("lone minus is not empty") << "-" << "-" << "" << "255,0,0 C is missing" << "Cedit" << "-|-|||" << false;
    QTest::newRow("A and B zero") << "0" << "0" << "1" << "255,0,0 A and B must be unequal to 0" << "aedit" << "0|0|1||" << false;
    // The focus goes to the field at fault, and to A when both are zero.
    QTest::newRow("B zero") << "5" << "0" << "1" << "255,0,0 A and B must be unequal to 0" << "Bedit" << "5|0|1||" << false;
    // Zero is judged by the converted value, so -0 counts although the text differs from 0.
    QTest::newRow("minus zero is zero") << "-0" << "3" << "1" << "255,0,0 A and B must be unequal to 0" << "aedit" << "-0|3|1||" << false;
    QTest::newRow("C zero is allowed") << "1" << "-1" << "0" << "0,255,0 solution found" << "gobtn" << "1|-1|0|0|0" << true;
    QTest::newRow("solved") << "2" << "3" << "5" << "0,255,0 solution found" << "gobtn" << "2|3|5|1|1" << true;
    QTest::newRow("solved, negative y") << "5" << "3" << "7" << "0,255,0 solution found" << "gobtn" << "5|3|7|2|-1" << true;
    // All three share the divisor 6, giving 2, 3 and 5. The action stops after rewriting the
    // inputs; x and y stay empty and a second click is needed to solve.
    QTest::newRow("reduced") << "12" << "18" << "30" << "0,128,0 A, B, C reduced" << "gobtn" << "2|3|5||" << false;
    QTest::newRow("reduced with negative C") << "6" << "4" << "-8" << "0,128,0 A, B, C reduced" << "gobtn" << "3|2|-4||" << false;
    // 12 and 18 share the divisor 6, which does not divide 31 (remainder 1), so no integers can
    // satisfy the equation. The inputs are left as entered.
    QTest::newRow("no solution") << "12" << "18" << "31" << "255,0,0 no solution for this numbers" << "gobtn" << "12|18|31||"
                                 << false;
    // Reported in the status line with no exception, unlike the overflows in escapederrors.
    QTest::newRow("too big") << "188545019" << "35520873" << "434919" << "255,0,0 numbers are too big" << "gobtn"
                             << "188545019|35520873|434919||" << false;
    // 10 x + 3 y = 1 gives 10 - 9 = 1. The inputs keep their hexadecimal text; only the results
    // are written in decimal.
    QTest::newRow("pasted hexadecimal") << "$A" << "$3" << "$1" << "0,255,0 solution found" << "gobtn" << "$A|$3|$1|1|-3" << true;
}

void tst_solveaction::outcomes()
{
    QFETCH(QString, A);
    QFETCH(QString, B);
    QFETCH(QString, C);
    QFETCH(QString, status);
    QFETCH(QString, focus);
    QFETCH(QString, fields);
    QFETCH(bool, stepping);

    Tfakeview v;
    v.actions.resetbtnClick();
    v.solve(A.toStdString(), B.toStdString(), C.toStdString());

    QCOMPARE(v.statusshown(), status);
    QCOMPARE(controlname(v.activecontrol()), focus);
    QCOMPARE(v.fields(), fields);
    QCOMPARE(v.enabled(Tcontrol::upbtn), stepping);
    QCOMPARE(v.enabled(Tcontrol::downbtn), stepping);
    // The flag and both step buttons must agree, since stepping makes sense only from a shown
    // solution.
    QCOMPARE(v.actions.state().solutionshown, stepping);
}

// What a screen reader is told of the status area during one solve, in order.
void tst_solveaction::announced_data()
{
    QTest::addColumn<QString>("A");
    QTest::addColumn<QString>("B");
    QTest::addColumn<QString>("C");
    QTest::addColumn<QStringList>("told");

    // The empty entry comes first: the status is blanked before the work starts, then the outcome
    // is told.
    QTest::newRow("solved: the solution is spoken with the message") << "5" << "3" << "7"
                                                                     << QStringList{"", "solution found, x 2, y -1"};
    // Zeros are spoken like other values and not taken for an absent solution.
    QTest::newRow("solved at the origin") << "1" << "-1" << "0" << QStringList{"", "solution found, x 0, y 0"};
    QTest::newRow("reduced: no solution to speak") << "12" << "18" << "30" << QStringList{"", "A, B, C reduced"};
    QTest::newRow("no solution") << "12" << "18" << "31" << QStringList{"", "no solution for this numbers"};
    QTest::newRow("too big") << "188545019" << "35520873" << "434919" << QStringList{"", "numbers are too big"};
    // The check for empty fields ends the action before the status is blanked, so there is a
    // single entry.
    QTest::newRow("missing C: no blank line first") << "1" << "2" << "" << QStringList{"C is missing"};
}

void tst_solveaction::announced()
{
    QFETCH(QString, A);
    QFETCH(QString, B);
    QFETCH(QString, C);
    QFETCH(QStringList, told);

    Tfakeview v;
    v.actions.resetbtnClick();
    // Drops what the reset announced, leaving only the entries of the solve.
    v.announced.clear();
    v.solve(A.toStdString(), B.toStdString(), C.toStdString());
    QCOMPARE(v.announced, told);
    // spokenstatus() has to repeat the latest announcement, including the solution when there is
    // one.
    QCOMPARE(QString::fromStdString(v.actions.spokenstatus()), told.back());
}

void tst_solveaction::escapederrors_data()
{
    QTest::addColumn<QString>("A");
    QTest::addColumn<QString>("B");
    QTest::addColumn<QString>("C");
    QTest::addColumn<QString>("message");

    QTest::newRow("lone minus") << "-" << "3" << "7" << "'-' is not a valid integer value";
    QTest::newRow("digit typed before a minus") << "5" << "3-" << "7" << "'3-' is not a valid integer value";
    // The leading blank alone would be accepted; it is the trailing one that makes the conversion
    // fail. The message quotes both.
    QTest::newRow("pasted trailing blank") << "5" << "3" << " 7 " << "' 7 ' is not a valid integer value";
    // All three texts convert, so this error comes from the arithmetic that follows and not from
    // the conversion.
    QTest::newRow("overflow in the walk") << "999999999" << "999999997" << "3" << "Integer overflow";
    // The hexadecimal text is 2147483647, the largest value that converts, which leaves no room
    // for arithmetic beyond it.
    QTest::newRow("overflow in the distribution") << "$7FFFFFFF" << "1" << "0" << "Integer overflow";
}

// An escaped error ends the action with the status line blank, the output
// empty, stepping off and the inputs untouched, also when a solution was shown.
void tst_solveaction::escapederrors()
{
    QFETCH(QString, A);
    QFETCH(QString, B);
    QFETCH(QString, C);
    QFETCH(QString, message);

    Tfakeview v;
    v.actions.resetbtnClick();
    // Shows a solution first, so the checks below prove that the failing run removes it.
    v.solve("5", "3", "7");
    // Pasting bypasses the key filter, which is how texts such as " 7 " get into a field.
    v.paste(Tcontrol::aedit, A.toStdString());
    v.paste(Tcontrol::Bedit, B.toStdString());
    v.paste(Tcontrol::Cedit, C.toStdString());

    // Catches by the common base, as the rows raise both conversion and overflow errors.
    const QString thrown = thrownmessage<std::runtime_error>([&] { v.click(Tcontrol::gobtn); });
    QCOMPARE(thrown, message);
    // Black with no text after the blank: the status was cleared at the start of the run and the
    // exception left before a new message.
    QCOMPARE(v.statusshown(), QStringLiteral("0,0,0 "));
    QCOMPARE(v.fields(), QStringList({A, B, C, "", ""}).join('|'));
    QVERIFY(!v.enabled(Tcontrol::upbtn));
    QVERIFY(!v.enabled(Tcontrol::downbtn));
    QVERIFY(!v.actions.state().solutionshown);
    QCOMPARE(controlname(v.activecontrol()), QStringLiteral("gobtn"));
}

void tst_solveaction::valuesconvertedbeforeafailurestay()
{
    Tfakeview v;
    v.actions.resetbtnClick();
    v.solve("5", "3", "7");
    v.paste(Tcontrol::aedit, "8");
    v.paste(Tcontrol::Bedit, "x");
    QCOMPARE(thrownmessage<Tconversionerror>([&] { v.click(Tcontrol::gobtn); }), QStringLiteral("'x' is not a valid integer value"));
    // Values are converted and stored one at a time in field order: A is already 8 when B fails,
    // and B keeps the 3 of the earlier solve.
    QCOMPARE(v.actions.state().A, 8);
    QCOMPARE(v.actions.state().B, 3);
    QCOMPARE(v.actions.state().C, 7);
}

void tst_solveaction::reducedthensolveagain()
{
    Tfakeview v;
    v.actions.resetbtnClick();
    v.solve("12", "18", "30");
    QCOMPARE(v.fields(), QStringLiteral("2|3|5||"));
    // The first click left 2, 3 and 5 in the fields, which have no common divisor, so the same
    // button now solves.
    v.click(Tcontrol::gobtn);
    QCOMPARE(v.fields(), QStringLiteral("2|3|5|1|1"));
    QCOMPARE(v.statusshown(), QStringLiteral("0,255,0 solution found"));
}

void tst_solveaction::solveagainreturnstosmallest()
{
    Tfakeview v;
    v.actions.resetbtnClick();
    v.solve("5", "3", "7");
    v.click(Tcontrol::upbtn);
    v.click(Tcontrol::upbtn);
    // Two steps from 2|-1 add 2 * 3 to x and take 2 * 5 from y.
    QCOMPARE(v.fields(), QStringLiteral("5|3|7|8|-11"));
    v.click(Tcontrol::gobtn);
    // Solving starts from the inputs and not from the stored pair, so it undoes the stepping.
    QCOMPARE(v.fields(), QStringLiteral("5|3|7|2|-1"));
    QCOMPARE(v.actions.state().x, 2);
    QCOMPARE(v.actions.state().y, -1);
}

QTEST_GUILESS_MAIN(tst_solveaction)
#include "tst_solveaction.moc"
