/*
 * Runs solveequation on fixed equations A*x + B*y = C and compares what comes back with
 * hand-written expectations. One table covers the four outcomes that are returned as a value, the
 * other the inputs for which the call must throw Tintegeroverflow instead. The two ways of failing
 * are distinct: "too big" is an ordinary result, so a row moved from one table to the other
 * changes the contract being tested. Expected results are built by small helpers and travel
 * through the test table as a metatype.
 */
#include "solver/checkedarith.h"
#include "solver/solveequation.h"
#include "support/throws.h"

#include <QTest>

#include <cstdint>
#include <limits>

using namespace quotra;

namespace quotra {

// Lets QCOMPARE print a result when it differs.
char *toString(const Tsolveresult &r)
{
    switch (r.outcome) {
    case Tsolveoutcome::solved:
        // QTest releases the returned text with delete[], so it has to come from QTest::toString,
        // which allocates it that way.
        return QTest::toString(QStringLiteral("solved x=%1 y=%2 dx=%3 dy=%4").arg(r.x).arg(r.y).arg(r.dx).arg(r.dy));
    case Tsolveoutcome::reduced:
        return QTest::toString(QStringLiteral("reduced %1 %2 %3").arg(r.ra).arg(r.rb).arg(r.rc));
    case Tsolveoutcome::nosolution:
        return QTest::toString(QStringLiteral("nosolution"));
    case Tsolveoutcome::toobig:
        return QTest::toString(QStringLiteral("toobig"));
    }
    return nullptr;
}

} // namespace quotra

// Lets a Tsolveresult be a column of a test table and be read back by QFETCH. The macro must stand
// outside every namespace, hence the qualified name.
Q_DECLARE_METATYPE(quotra::Tsolveresult)

namespace {

constexpr std::int32_t maxint = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t minint = std::numeric_limits<std::int32_t>::min();

// Expects the solution (x, y) and the step (dx, dy) to the next one. For 5, 3, 7 that is (2, -1)
// with step (3, -5): 5*2 - 3*1 = 7, and the next solution (5, -6) gives 25 - 18 = 7 as well.
Tsolveresult solved(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy)
{
    Tsolveresult r;
    r.outcome = Tsolveoutcome::solved;
    r.x = x;
    r.y = y;
    r.dx = dx;
    r.dy = dy;
    return r;
}

Tsolveresult reduced(std::int32_t ra, std::int32_t rb, std::int32_t rc)
{
    Tsolveresult r;
    r.outcome = Tsolveoutcome::reduced;
    r.ra = ra;
    r.rb = rb;
    r.rc = rc;
    return r;
}

// For the outcomes that carry no numbers; the other members stay as a new Tsolveresult has them.
Tsolveresult only(Tsolveoutcome outcome)
{
    Tsolveresult r;
    r.outcome = outcome;
    return r;
}

} // namespace

class tst_solveequation : public QObject {
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
    void overflowerror_data();
    void overflowerror();
};

void tst_solveequation::outcomes_data()
{
    QTest::addColumn<std::int32_t>("A");
    QTest::addColumn<std::int32_t>("B");
    QTest::addColumn<std::int32_t>("C");
    QTest::addColumn<Tsolveresult>("expected");

    QTest::newRow("5 3 7") << 5 << 3 << 7 << solved(2, -1, 3, -5);
    QTest::newRow("3 5 7 swapped") << 3 << 5 << 7 << solved(-1, 2, 5, -3);
    // Compared with the first row, a negative A flips x and dy, a negative B flips y and dx, and a
    // negative C flips x and y but leaves the step alone, since the step is (B, -A).
    QTest::newRow("-5 3 7 negative A") << -5 << 3 << 7 << solved(-2, -1, 3, 5);
    QTest::newRow("5 -3 7 negative B") << 5 << -3 << 7 << solved(2, 1, -3, -5);
    QTest::newRow("5 3 -7 negative C") << 5 << 3 << -7 << solved(-2, 1, 3, -5);
    QTest::newRow("1 1 5 equal magnitudes") << 1 << 1 << 5 << solved(3, 2, 1, -1);
    QTest::newRow("1 -1 0") << 1 << -1 << 0 << solved(0, 0, -1, -1);
    QTest::newRow("all negative") << -47144717 << -20084523 << -56009 << solved(7081303, -16622054, -20084523, 47144717);
    QTest::newRow("7 1 100 single division step") << 7 << 1 << 100 << solved(14, 2, 1, -7);
    QTest::newRow("100 7 999999") << 100 << 7 << 999999 << solved(10003, -43, 7, -100);
    QTest::newRow("42 division steps") << 701408733 << 433494437 << 1 << solved(165580141, -267914296, 433494437, -701408733);
    QTest::newRow("43 division steps, C = 0") << 1134903170 << 701408733 << 0 << solved(0, 0, 701408733, -1134903170);
    // From the solution (0, 999999) each step of (1, -2) lowers |x| + |y| by just 1, so the
    // smallest one is 499999 steps away.
    QTest::newRow("2 1 999999 long walk") << 2 << 1 << 999999 << solved(499999, 1, 1, -2);
    // In the tie rows a neighbouring solution has the same |x| + |y|, so the row fixes which of
    // the two is returned. Here (-56, 24) and the next one, (25, -55), both give 80.
    QTest::newRow("tie with next kept at start") << 79 << 81 << -2480 << solved(-56, 24, 81, -79);
    QTest::newRow("tie with previous kept at start") << 43 << 41 << -126 << solved(19, -23, 41, -43);
    QTest::newRow("tie after one turn of loop 2") << 27 << -29 << 2960 << solved(28, -76, -29, -27);
    // Where a try of the distribution meets its remainder exactly:
    // taking it or not gives two equally small solutions, and the try is taken.
    QTest::newRow("tie where the first try meets the remainder") << 1 << 1 << 2 << solved(1, 1, 1, -1);
    QTest::newRow("tie where the first try meets it, negative") << 1 << 1 << -2 << solved(-1, -1, 1, -1);
    QTest::newRow("tie where the third try meets the remainder") << 7 << 3 << 43 << solved(4, 5, 3, -7);
    QTest::newRow("tie where the fourth try meets the remainder") << 7 << 11 << 184 << solved(9, 11, 11, -7);
    QTest::newRow("tie where the fourth try meets it, swapped") << 11 << 7 << 184 << solved(11, 9, 7, -11);
    QTest::newRow("large neighbours") << 999999999 << 999999998 << 999999 << solved(999999, -999999, 999999998, -999999999);
    // |A| + |B| is exactly 2147483647 here. One more, as in "distribution sum, C = 0" of the other
    // table, has to throw.
    QTest::newRow("largest sum that fits, C = 0") << maxint - 1 << 1 << 0 << solved(0, 0, 1, 1 - maxint);

    // With a common divisor that also divides C, the equation is returned divided by it and not
    // solved: 12, 18, 30 over 6 gives 2, 3, 5. The divisor is taken as positive, so the signs
    // survive.
    QTest::newRow("12 18 30 reduced") << 12 << 18 << 30 << reduced(2, 3, 5);
    QTest::newRow("-12 18 -30 reduced with signs") << -12 << 18 << -30 << reduced(-2, 3, -5);
    QTest::newRow("4 6 0 reduced") << 4 << 6 << 0 << reduced(2, 3, 0);
    QTest::newRow("6 4 -8 reduced, swapped") << 6 << 4 << -8 << reduced(3, 2, -4);
    QTest::newRow("12 18 31 no solution") << 12 << 18 << 31 << only(Tsolveoutcome::nosolution);
    QTest::newRow("-4 -6 -3 no solution") << -4 << -6 << -3 << only(Tsolveoutcome::nosolution);

    QTest::newRow("first product overflows") << 188545019 << 35520873 << 434919 << only(Tsolveoutcome::toobig);
    QTest::newRow("addition after product overflows") << 89144063 << 300 << 999999 << only(Tsolveoutcome::toobig);
    QTest::newRow("A is the minimum") << minint << 3 << 7 << only(Tsolveoutcome::toobig);
    QTest::newRow("B is the minimum") << 3 << minint << 7 << only(Tsolveoutcome::toobig);
    // The coefficients share a divisor and C is 0, yet the minimum takes precedence over a
    // reduction.
    QTest::newRow("both are the minimum") << minint << minint << 0 << only(Tsolveoutcome::toobig);
}

void tst_solveequation::outcomes()
{
    QFETCH(std::int32_t, A);
    QFETCH(std::int32_t, B);
    QFETCH(std::int32_t, C);
    QFETCH(Tsolveresult, expected);
    QCOMPARE(solveequation(A, B, C), expected);
}

void tst_solveequation::overflowerror_data()
{
    QTest::addColumn<std::int32_t>("A");
    QTest::addColumn<std::int32_t>("B");
    QTest::addColumn<std::int32_t>("C");

    // An error does not mean that no solution fits: (-499999997, 499999998) solves this one. It is
    // the checked arithmetic on the way that must overflow, so a solver that avoided the large
    // intermediate values would fail this row.
    QTest::newRow("first test of loop 1") << 999999999 << 999999997 << 3;
    QTest::newRow("ending test of loop 1 after one turn") << 999999994 << 999999999 << 19;
    QTest::newRow("distribution sum, C = 0") << maxint << 1 << 0;
    QTest::newRow("distribution sum") << maxint << maxint - 1 << 1;
    QTest::newRow("distribution sum, 44 division steps") << 1836311903 << 1134903170 << 1;
    // (0, 5) is a solution, but its neighbour one step back has y = 5 + 2147483646, which is past
    // the maximum. With C = 0 the same coefficients are solved in the other table.
    QTest::newRow("first test of loop 1, pasted") << maxint - 1 << 1 << 5;
    // The minimum as C throws, whereas as A or B it is reported as too big.
    QTest::newRow("magnitude of C is the minimum") << 1 << 1 << minint;
    // Rows whose later steps would give "too big" rather than an error, so that
    // a missing check shows as a wrong outcome without a sanitizer.
    QTest::newRow("distribution sum, then a product too big") << maxint << 1073741825 << 999;
    QTest::newRow("magnitude of C is the minimum, then a product too big") << 3 << 2 << minint;
}

void tst_solveequation::overflowerror()
{
    QFETCH(std::int32_t, A);
    QFETCH(std::int32_t, B);
    QFETCH(std::int32_t, C);
    // The result is dropped because only the throw counts. If any outcome is returned,
    // thrownmessage yields its "nothing thrown" text and the comparison fails.
    QCOMPARE(thrownmessage<Tintegeroverflow>([&] { (void)solveequation(A, B, C); }), QStringLiteral("Integer overflow"));
}

QTEST_GUILESS_MAIN(tst_solveequation)
#include "tst_solveequation.moc"
