/*
 * Table-driven checks of the 32-bit checked arithmetic at both limits and just past them. One
 * table lists operands whose exact result still fits, the other operands whose result does not and
 * must raise Tintegeroverflow with its exact text. Both tests turn a row's operation name into a
 * callable through the same helper, so a new operation needs a branch there before a row can name
 * it.
 */
#include "solver/checkedarith.h"
#include "support/throws.h"

#include <QTest>

#include <cstdint>
#include <functional>
#include <limits>

using namespace quotra;

namespace {

constexpr std::int32_t maxint = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t minint = std::numeric_limits<std::int32_t>::min();

// The calculation is wrapped rather than run here, so that an overflow is thrown only when the
// caller invokes it; in overflows() that happens inside the try block of thrownmessage. The
// operands are captured by value because the callable outlives this call.
std::function<std::int32_t()> operation(const QString &op, std::int32_t a, std::int32_t b)
{
    if (op == "add")
        return [=] { return checkedadd(a, b); };
    if (op == "sub")
        return [=] { return checkedsub(a, b); };
    if (op == "mul")
        return [=] { return checkedmul(a, b); };
    if (op == "neg")
        return [=] { return checkedneg(a); };
    // Every name not matched above gets checkedabs, not just "abs". Like neg, it ignores b, and
    // the rows for both put 0 there.
    return [=] { return checkedabs(a); };
}

} // namespace

class tst_checkedarith : public QObject {
    Q_OBJECT

private slots:
    void exactresults_data();
    void exactresults();
    void overflows_data();
    void overflows();
};

void tst_checkedarith::exactresults_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<std::int32_t>("a");
    QTest::addColumn<std::int32_t>("b");
    QTest::addColumn<std::int32_t>("expected");

    QTest::newRow("add small") << "add" << 5 << -7 << -2;
    QTest::newRow("add up to max") << "add" << maxint - 1 << 1 << maxint;
    QTest::newRow("add down to min") << "add" << minint + 1 << -1 << minint;
    QTest::newRow("add min and max") << "add" << minint << maxint << -1;
    QTest::newRow("sub small") << "sub" << 3 << 10 << -7;
    QTest::newRow("sub down to min") << "sub" << -1 << maxint << minint;
    QTest::newRow("sub up to max") << "sub" << 0 << minint + 1 << maxint;
    QTest::newRow("mul small") << "mul" << -6 << 7 << -42;
    // This product is 41707 below the maximum, while 46341 * 46341 = 2147488281 in the overflow
    // table is 4634 above it.
    QTest::newRow("mul at max") << "mul" << 46341 << 46340 << 2147441940;
    QTest::newRow("mul min by one") << "mul" << minint << 1 << minint;
    QTest::newRow("mul to min") << "mul" << -65536 << 32768 << minint;
    QTest::newRow("mul by zero") << "mul" << minint << 0 << 0;
    QTest::newRow("neg max") << "neg" << maxint << 0 << minint + 1;
    QTest::newRow("neg zero") << "neg" << 0 << 0 << 0;
    QTest::newRow("abs negative") << "abs" << -5 << 0 << 5;
    QTest::newRow("abs of min plus one") << "abs" << minint + 1 << 0 << maxint;
}

void tst_checkedarith::exactresults()
{
    QFETCH(QString, op);
    QFETCH(std::int32_t, a);
    QFETCH(std::int32_t, b);
    QFETCH(std::int32_t, expected);
    QCOMPARE(operation(op, a, b)(), expected);
}

void tst_checkedarith::overflows_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<std::int32_t>("a");
    QTest::addColumn<std::int32_t>("b");

    QTest::newRow("add one past max") << "add" << maxint << 1;
    QTest::newRow("add one past min") << "add" << minint << -1;
    QTest::newRow("add two large") << "add" << 2000000000 << 2000000000;
    QTest::newRow("sub one past min") << "sub" << minint << 1;
    // The exact result is 2147483648, one more than the maximum; "neg min" and "abs min" below
    // would need the same value.
    QTest::newRow("sub one past max") << "sub" << 0 << minint;
    QTest::newRow("mul one past max") << "mul" << 46341 << 46341;
    QTest::newRow("mul min by minus one") << "mul" << minint << -1;
    QTest::newRow("mul one past min") << "mul" << -65537 << 32768;
    QTest::newRow("neg min") << "neg" << minint << 0;
    QTest::newRow("abs min") << "abs" << minint << 0;
}

void tst_checkedarith::overflows()
{
    QFETCH(QString, op);
    QFETCH(std::int32_t, a);
    QFETCH(std::int32_t, b);
    QCOMPARE(thrownmessage<Tintegeroverflow>(operation(op, a, b)), QStringLiteral("Integer overflow"));
}

QTEST_GUILESS_MAIN(tst_checkedarith)
#include "tst_checkedarith.moc"
