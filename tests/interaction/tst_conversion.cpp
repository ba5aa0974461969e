/*
 * Pins down the conversion between text and 32-bit signed integers in both directions. Qt Test
 * runs each slot ending in _data before the slot of the matching name, which then runs once per
 * row and fetches the columns by name, so names and types must agree between the two. Accepted
 * text is compared by value, refused text by the exact message of the error raised. The text with
 * an embedded NUL stands apart from the tables because its case inspects the exception object.
 */
#include "interaction/conversion.h"
#include "support/throws.h"

#include <QTest>

#include <cstdint>
#include <string>

using namespace quotra;

class tst_conversion : public QObject {
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void embeddednulrefused();
    void tostring_data();
    void tostring();
};

void tst_conversion::accepted_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::int32_t>("expected");

    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("minus zero") << QByteArray("-0") << 0;
    QTest::newRow("plus sign") << QByteArray("+5") << 5;
    QTest::newRow("negative") << QByteArray("-99999999") << -99999999;
    QTest::newRow("nine digits") << QByteArray("999999999") << 999999999;
    QTest::newRow("leading blanks") << QByteArray("   42") << 42;
    QTest::newRow("blanks before the sign") << QByteArray("  -7") << -7;
    QTest::newRow("leading zeros") << QByteArray("0000000000000012") << 12;
    QTest::newRow("maximum") << QByteArray("2147483647") << 2147483647;
    // Written with numeric_limits because 2147483648 does not fit an int, so the negated literal
    // would have a wider type than the column and Qt Test would reject the row.
    QTest::newRow("minimum") << QByteArray("-2147483648") << std::numeric_limits<std::int32_t>::min();
    // 5001 characters with the value 7: the length of the text alone must not count as an
    // overflow.
    QTest::newRow("thousands of zeros") << QByteArray(5000, '0') + "7" << 7;
    QTest::newRow("hex upper case") << QByteArray("$FF") << 255;
    QTest::newRow("hex lower case") << QByteArray("$ff") << 255;
    QTest::newRow("hex mixed case") << QByteArray("$aBc") << 0xabc;
    QTest::newRow("hex zero") << QByteArray("$0") << 0;
    // Hexadecimal text gives the 32-bit pattern, not a magnitude: $FFFFFFFF is 4294967295 unsigned
    // and -1 in two's complement. Decimal text gets no such wrap, see "one past maximum" among the
    // refused rows.
    QTest::newRow("hex eight F is -1") << QByteArray("$FFFFFFFF") << -1;
    QTest::newRow("hex minimum pattern") << QByteArray("$80000000") << std::numeric_limits<std::int32_t>::min();
    QTest::newRow("hex maximum") << QByteArray("$7FFFFFFF") << 2147483647;
    QTest::newRow("hex leading zeros not significant") << QByteArray("$000000001") << 1;
    // Twelve digits, of which the last eight are significant. Leading zeros do not count towards
    // the limit of eight.
    QTest::newRow("hex many zeros before eight digits") << QByteArray("$0000FFFFFFFF") << -1;
    QTest::newRow("hex only zeros") << QByteArray("$0000000000") << 0;
    QTest::newRow("blanks before hex") << QByteArray("  $a") << 10;
}

void tst_conversion::accepted()
{
    QFETCH(QByteArray, text);
    QFETCH(std::int32_t, expected);
    QCOMPARE(strtoint(text.toStdString()), expected);
}

void tst_conversion::refused_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("blanks only") << QByteArray("   ");
    QTest::newRow("lone minus") << QByteArray("-");
    QTest::newRow("lone plus") << QByteArray("+");
    QTest::newRow("second sign") << QByteArray("--5");
    QTest::newRow("plus minus") << QByteArray("+-5");
    QTest::newRow("trailing minus") << QByteArray("5-");
    QTest::newRow("blank after sign") << QByteArray("- 5");
    QTest::newRow("C style hex") << QByteArray("0x10");
    QTest::newRow("leading tab") << QByteArray("\t5");
    // Blanks are skipped in front of a number but refused behind it, so "   42" converts and "5 "
    // does not.
    QTest::newRow("trailing blank") << QByteArray("5 ");
    QTest::newRow("trailing tab") << QByteArray("5\t");
    QTest::newRow("trailing letter") << QByteArray("12a");
    QTest::newRow("decimal point") << QByteArray("1.5");
    QTest::newRow("one past maximum") << QByteArray("2147483648");
    QTest::newRow("one past minimum") << QByteArray("-2147483649");
    // Exceeds 64 bits as well, so an accumulator of that width that wrapped around would show up
    // here.
    QTest::newRow("twenty digits") << QByteArray("99999999999999999999");
    QTest::newRow("thousands of digits") << QByteArray(5000, '9');
    QTest::newRow("dollar alone") << QByteArray("$");
    // This is 2 to the power 32. Its low 32 bits are all zero, so cutting it down to 32 bits would
    // give 0 instead of an error.
    QTest::newRow("nine significant hex digits") << QByteArray("$100000000");
    QTest::newRow("hex letter out of range") << QByteArray("$G");
    QTest::newRow("signed hex") << QByteArray("-$5");
    QTest::newRow("plus hex") << QByteArray("+$5");
    QTest::newRow("sign after dollar") << QByteArray("$-5");
    QTest::newRow("blank after dollar") << QByteArray("$ 5");
    QTest::newRow("trailing blank after hex") << QByteArray("$5 ");
    QTest::newRow("non-ASCII digits") << QByteArray("\xd9\xa1\xd9\xa2");
    QTest::newRow("full-width digit") << QByteArray("\xef\xbc\x95");
    // The literal is split because a hex escape takes in every hex digit that follows; unsplit,
    // the 5 would become part of the escape.
    QTest::newRow("no-break space before digits") << QByteArray("\xc2\xa0" "5");
}

void tst_conversion::refused()
{
    QFETCH(QByteArray, text);
    const std::string s = text.toStdString();
    const QString expected = QStringLiteral("'%1' is not a valid integer value").arg(QString::fromStdString(s));
    // The message quotes the whole input, blanks included. A text that is wrongly accepted fails
    // here too, as no message is thrown to match.
    QCOMPARE(thrownmessage<Tconversionerror>([&] { (void)strtoint(s); }), expected);
}

// what() ends at a NUL; message() and input() must not.
void tst_conversion::embeddednulrefused()
{
    // The length is passed because construction from a bare pointer would stop at the NUL and
    // leave "5", a valid number. The literal is split so that the 1 is not read as part of an
    // octal escape.
    const std::string text("5\0" "1", 3);
    try {
        (void)strtoint(text);
        // Reached only if strtoint returns. QFAIL then records the failure and leaves the slot.
        QFAIL("a text with a NUL was accepted");
    } catch (const Tconversionerror &e) {
        QCOMPARE(e.input(), text);
        QCOMPARE(e.message(), "'" + text + "' is not a valid integer value");
    }
}

void tst_conversion::tostring_data()
{
    QTest::addColumn<std::int32_t>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("negative") << -4 << "-4";
    QTest::newRow("maximum") << 2147483647 << "2147483647";
    // The magnitude 2147483648 has no positive int32 counterpart, so a conversion that negates
    // first and then writes digits would overflow on this value.
    QTest::newRow("minimum") << std::numeric_limits<std::int32_t>::min() << "-2147483648";
}

void tst_conversion::tostring()
{
    QFETCH(std::int32_t, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(inttostr(value)), expected);
}

// Builds a main() around a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_conversion)
#include "tst_conversion.moc"
