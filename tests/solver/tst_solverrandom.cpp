// Checks solveequation on a large seeded sample of typed and pasted inputs against
// facts computed independently in 64-bit arithmetic: every solution solves the
// equation and is the smallest of its family, and every reduction or refusal
// agrees with the greatest common divisor.

#include "solver/checkedarith.h"
#include "solver/solveequation.h"
#include "support/familysum.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>

using namespace quotra;

namespace {

constexpr std::int32_t minint = std::numeric_limits<std::int32_t>::min();

// Values as the fields let them in: up to 9 characters, the minus sign included,
// with every number of digits equally likely.
class Tsampler {
public:
    explicit Tsampler(std::uint64_t seed) : random_(seed) {}

    std::int32_t typed(int maxdigits, bool allownegative)
    {
        const int digits = pick(1, maxdigits);
        std::int64_t value = pick64(digits == 1 ? 0 : pow10(digits - 1), pow10(digits) - 1);
        if (allownegative && digits < maxdigits && pick(0, 1) == 1)
            value = -value;
        return static_cast<std::int32_t>(value);
    }

    std::int32_t typedcoefficient()
    {
        std::int32_t v = 0;
        while (v == 0)
            v = typed(9, true);
        return v;
    }

    // "$" and eight hexadecimal digits reach every 32-bit pattern; small ones too.
    std::int32_t pastedcoefficient()
    {
        std::int32_t v = 0;
        while (v == 0) {
            const int bits = pick(1, 32);
            const std::uint64_t pattern = random_() & ((std::uint64_t{1} << bits) - 1);
            v = static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
        }
        return v;
    }

    // Six characters: "-99999" up to "$FFFFF".
    std::int32_t pastedright()
    {
        return pick(0, 1) == 0 ? -static_cast<std::int32_t>(pick64(0, 99999)) : static_cast<std::int32_t>(pick64(0, 0xFFFFF));
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    static std::int64_t pow10(int n)
    {
        std::int64_t p = 1;
        while (n-- > 0)
            p *= 10;
        return p;
    }
    std::int64_t pick64(std::int64_t low, std::int64_t high) { return std::uniform_int_distribution<std::int64_t>(low, high)(random_); }

    std::mt19937_64 random_;
};

struct Ttally {
    std::array<int, 4> outcomes{};
    int overflows = 0;
};

} // namespace

class tst_solverrandom : public QObject {
    Q_OBJECT

private slots:
    void sample_data();
    void sample();
};

void tst_solverrandom::sample_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<int>("cases");
    QTest::newRow("typed") << false << 700000;
    QTest::newRow("pasted") << true << 300000;
}

void tst_solverrandom::sample()
{
    QFETCH(bool, pasted);
    QFETCH(int, cases);
    Tsampler sampler(pasted ? 20261222 : 19700101);
    Ttally tally;

    for (int i = 0; i < cases; ++i) {
        const std::int32_t A = pasted ? sampler.pastedcoefficient() : sampler.typedcoefficient();
        const std::int32_t B = pasted ? sampler.pastedcoefficient() : sampler.typedcoefficient();
        const std::int32_t C = pasted ? sampler.pastedright() : sampler.typed(6, true);
        const std::int64_t a = A;
        const std::int64_t b = B;
        const std::int64_t c = C;
        const std::int64_t g = std::gcd(a, b);
        const QByteArray where = QByteArray("A=") + QByteArray::number(A) + " B=" + QByteArray::number(B) + " C=" + QByteArray::number(C);

        Tsolveresult r;
        try {
            r = solveequation(A, B, C);
        } catch (const Tintegeroverflow &) {
            ++tally.overflows;
            QVERIFY2(g == 1, where);
            continue;
        }
        ++tally.outcomes[static_cast<std::size_t>(r.outcome)];

        switch (r.outcome) {
        case Tsolveoutcome::solved:
            QVERIFY2(g == 1, where);
            QVERIFY2(a * r.x + b * r.y == c, where);
            QVERIFY2(r.dx == B && r.dy == -a, where);
            QVERIFY2(std::abs(std::int64_t{r.x}) + std::abs(std::int64_t{r.y}) == smallestfamilysum(r.x, r.y, a, b), where);
            break;
        case Tsolveoutcome::reduced:
            QVERIFY2(g > 1 && c % g == 0, where);
            QVERIFY2(r.ra == a / g && r.rb == b / g && r.rc == c / g, where);
            break;
        case Tsolveoutcome::nosolution:
            QVERIFY2(g > 1 && c % g != 0, where);
            break;
        case Tsolveoutcome::toobig:
            QVERIFY2(g == 1 || A == minint || B == minint, where);
            break;
        }
    }

    // The sample must reach every outcome, or the checks above prove little.
    for (const int n : tally.outcomes)
        QVERIFY(n > 1000);
    QVERIFY(tally.overflows > 0);
    qInfo("solved %d, reduced %d, no solution %d, too big %d, overflow %d", tally.outcomes[0], tally.outcomes[1],
          tally.outcomes[2], tally.outcomes[3], tally.overflows);
}

QTEST_GUILESS_MAIN(tst_solverrandom)
#include "tst_solverrandom.moc"
