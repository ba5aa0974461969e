// Checks solveequation on a large seeded sample of typed and pasted inputs against
// facts computed independently in 64-bit arithmetic: every solution solves the
// equation and is the smallest of its family, and every reduction or refusal
// agrees with the greatest common divisor.

#include "support/oracle.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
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
    void edges_data();
    void edges();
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
        const Toracleverdict verdict = askoracle(A, B, C);
        QVERIFY2(!verdict.fault, QByteArray("A=") + QByteArray::number(A) + " B=" + QByteArray::number(B) +
                                     " C=" + QByteArray::number(C) + ": " + verdict.fault);
        if (verdict.outcome)
            ++tally.outcomes[static_cast<std::size_t>(*verdict.outcome)];
        else
            ++tally.overflows;
    }

    // The sample must reach every outcome, or the checks above prove little.
    for (const int n : tally.outcomes)
        QVERIFY(n > 1000);
    QVERIFY(tally.overflows > 0);
    qInfo("solved %d, reduced %d, no solution %d, too big %d, overflow %d", tally.outcomes[0], tally.outcomes[1],
          tally.outcomes[2], tally.outcomes[3], tally.overflows);
}

// Inputs the sample cannot reach (C beyond six characters), where the oracle's
// own rules must hold too: an answer they refuse is a fault of the solver or
// of the oracle.
void tst_solverrandom::edges_data()
{
    QTest::addColumn<int>("A");
    QTest::addColumn<int>("B");
    QTest::addColumn<int>("C");
    QTest::addColumn<int>("outcome"); // a Tsolveoutcome, or -1 for the overflow error

    constexpr int overflow = -1;
    QTest::newRow("C = -2^31 with a common divisor: |C| overflows before the divisor is known")
        << 2 << 4 << minint << overflow;
    QTest::newRow("C = -2^31, coprime") << 3 << 5 << minint << overflow;
    QTest::newRow("C = 2^31 - 1 with a divisor that does not divide it") << 2 << 4 << 2147483647 << int(Tsolveoutcome::nosolution);
    QTest::newRow("C = -2^31 + 2 with the common divisor 3 is reduced") << 3 << 6 << minint + 2 << int(Tsolveoutcome::reduced);
    QTest::newRow("A = -2^31 is too big") << minint << 3 << 7 << int(Tsolveoutcome::toobig);
}

void tst_solverrandom::edges()
{
    QFETCH(int, A);
    QFETCH(int, B);
    QFETCH(int, C);
    QFETCH(int, outcome);
    const Toracleverdict verdict = askoracle(A, B, C);
    QVERIFY2(!verdict.fault, verdict.fault);
    QCOMPARE(verdict.outcome ? int(*verdict.outcome) : -1, outcome);
}

QTEST_GUILESS_MAIN(tst_solverrandom)
#include "tst_solverrandom.moc"
