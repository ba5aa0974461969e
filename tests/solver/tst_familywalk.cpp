// The direct walk against the turn-by-turn loop: the same end point, and an
// overflow exactly where the loop has one, on millions of starting points built
// so that the checked values come within a few units of the 32-bit limits.

#include "solver/checkedarith.h"
#include "solver/familywalk.h"
#include "support/turnwalk.h"

#include <QTest>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>

using namespace quotra;

namespace {

constexpr std::int64_t maxint = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t minint = std::numeric_limits<std::int32_t>::min();

struct Tend {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool overflow = false;
    friend bool operator==(const Tend &, const Tend &) = default;
};

template <typename Walk>
Tend walkwith(Walk walk, std::int32_t x, std::int32_t y, std::int32_t sx, std::int32_t sy)
{
    try {
        walk(x, y, sx, sy);
        return {x, y, false};
    } catch (const Tintegeroverflow &) {
        return {0, 0, true};
    }
}

// A value of one of the kinds that matter: tiny, ordinary, or a few units from
// either limit.
std::int64_t pickvalue(std::mt19937_64 &random, bool nonzero)
{
    for (;;) {
        std::int64_t v = 0;
        switch (random() % 4) {
        case 0:
            v = static_cast<std::int64_t>(random() % 7) - 3;
            break;
        case 1:
            v = static_cast<std::int64_t>(random() % 2000001) - 1000000;
            break;
        case 2:
            v = static_cast<std::int32_t>(static_cast<std::uint32_t>(random()));
            break;
        default:
            v = (random() % 2 ? maxint : minint) + (static_cast<std::int64_t>(random() % 9) - 4);
            break;
        }
        if (v >= minint && v <= maxint && (!nonzero || v != 0))
            return v;
    }
}

// Whether the loop, run in 64 bits, stops within a few hundred turns, so that
// the reference can afford it.
bool shortwalk(std::int64_t x, std::int64_t y, std::int64_t sx, std::int64_t sy)
{
    for (int turn = 0; turn < 300; ++turn) {
        if (std::abs(x + sx) + std::abs(y + sy) >= std::abs(x) + std::abs(y))
            return true;
        x += sx;
        y += sy;
    }
    return false;
}

} // namespace

class tst_familywalk : public QObject {
    Q_OBJECT

private slots:
    void examples_data();
    void examples();
    void againstloop_data();
    void againstloop();
};

void tst_familywalk::examples_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("sx");
    QTest::addColumn<int>("sy");
    QTest::addColumn<int>("endx");
    QTest::addColumn<int>("endy");

    QTest::newRow("already smallest") << 2 << -1 << -3 << 5 << 2 << -1;
    QTest::newRow("one turn") << 5 << -6 << -3 << 5 << 2 << -1;
    QTest::newRow("equal sum is not taken") << 3 << 2 << -1 << 1 << 3 << 2;
    QTest::newRow("166666 turns") << 333333 << 333333 << 1 << -2 << 499999 << 1;
    QTest::newRow("a billion turns") << 0 << 2000000000 << 1 << -2 << 1000000000 << 0;
}

void tst_familywalk::examples()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, sx);
    QFETCH(int, sy);
    QFETCH(int, endx);
    QFETCH(int, endy);
    std::int32_t wx = x, wy = y;
    walkdown(wx, wy, sx, sy);
    QCOMPARE(wx, endx);
    QCOMPARE(wy, endy);
}

void tst_familywalk::againstloop_data()
{
    QTest::addColumn<std::uint64_t>("seed");
    QTest::addColumn<int>("cases");
    for (std::uint64_t seed = 1; seed <= 4; ++seed)
        QTest::addRow("near the limits, seed %d", int(seed)) << seed << 3000000;
}

// Each case picks a point and a step near the limits and starts up to 40 turns
// away from the point, so that the checked values sit where overflow happens;
// walks too long for the reference are left out.
void tst_familywalk::againstloop()
{
    QFETCH(std::uint64_t, seed);
    QFETCH(int, cases);
    std::mt19937_64 random(seed);
    int compared = 0;
    int overflows = 0;
    int moved = 0;

    for (int i = 0; i < cases; ++i) {
        const std::int64_t sx = pickvalue(random, true);
        const std::int64_t sy = pickvalue(random, true);
        const std::int64_t ex = pickvalue(random, false);
        const std::int64_t ey = pickvalue(random, false);
        const std::int64_t back = static_cast<std::int64_t>(random() % 41) * (random() % 4 == 0 ? -1 : 1);
        const std::int64_t x = ex - back * sx;
        const std::int64_t y = ey - back * sy;
        if (x < minint || x > maxint || y < minint || y > maxint || !shortwalk(x, y, sx, sy))
            continue;

        const auto args = std::tuple{std::int32_t(x), std::int32_t(y), std::int32_t(sx), std::int32_t(sy)};
        const Tend expected = std::apply([](auto... a) { return walkwith(turnwalk, a...); }, args);
        const Tend actual = std::apply([](auto... a) { return walkwith(walkdown, a...); }, args);
        if (!(actual == expected)) {
            const QByteArray where = QByteArray::number(qint64(x)) + " " + QByteArray::number(qint64(y)) + " step " +
                                     QByteArray::number(qint64(sx)) + " " + QByteArray::number(qint64(sy));
            QFAIL(where.constData());
        }
        ++compared;
        overflows += expected.overflow;
        moved += !expected.overflow && (expected.x != x || expected.y != y);
    }
    // The sample must reach both kinds of ending, or it proves little.
    QVERIFY(overflows > compared / 20);
    QVERIFY(moved > compared / 20);
    qInfo("%d compared: %d overflows, %d walks that moved", compared, overflows, moved);
}

QTEST_GUILESS_MAIN(tst_familywalk)
#include "tst_familywalk.moc"
