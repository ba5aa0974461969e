// The stronger shades drawn where more contrast is asked for: readable on
// the windows' faces, of the same hue, and no darker than they need be.

#include "interaction/contrast.h"
#include "interaction/design.h"

#include <QTest>

using namespace quotra;

Q_DECLARE_METATYPE(quotra::Tcolour)

class tst_contrast : public QObject {
    Q_OBJECT

private slots:
    void ratio();
    void stronger_data();
    void stronger();
    void everytext();
};

// Known pairs: WCAG's extremes, and the design's pale yellow on a button.
void tst_contrast::ratio()
{
    QCOMPARE(contrastratio(clBlack, clWhite), 21.0);
    QCOMPARE(contrastratio(clWhite, clBlack), 21.0);
    QCOMPARE(contrastratio(clBlue, clBlue), 1.0);
    QVERIFY(qAbs(contrastratio(clYellow, contrastface) - 1.16) < 0.01);
    QVERIFY(qAbs(contrastratio(clYellow, Tcolour{0xfa, 0xfa, 0xfa}) - 1.03) < 0.01);
    QVERIFY(qAbs(contrastratio(clLime, Tcolour{0xef, 0xef, 0xef}) - 1.19) < 0.01);
}

void tst_contrast::stronger_data()
{
    QTest::addColumn<Tcolour>("colour");
    QTest::addColumn<double>("wanted");
    QTest::addColumn<bool>("kept");

    QTest::newRow("yellow text") << clYellow << textcontrast << false;
    QTest::newRow("lime text") << clLime << textcontrast << false;
    QTest::newRow("red text") << clRed << textcontrast << false;
    QTest::newRow("fuchsia text") << clFuchsia << textcontrast << false;
    QTest::newRow("white signs") << clWhite << textcontrast << false;
    QTest::newRow("green text") << clGreen << textcontrast << false;
    QTest::newRow("maroon text, enough already") << clMaroon << textcontrast << true;
    QTest::newRow("purple captions, enough already") << clPurple << textcontrast << true;
    QTest::newRow("blue text, enough already") << clBlue << textcontrast << true;
    QTest::newRow("black") << clBlack << textcontrast << true;
    QTest::newRow("a pale border") << Tcolour{0xa8, 0xa8, 0xa8} << bordercontrast << false;
}

void tst_contrast::stronger()
{
    QFETCH(Tcolour, colour);
    QFETCH(double, wanted);
    QFETCH(bool, kept);

    const Tcolour shade = strongercolour(colour, wanted);
    QVERIFY2(contrastratio(shade, contrastface) >= wanted, qPrintable(QString::number(contrastratio(shade, contrastface))));
    QCOMPARE(shade == colour, kept);
    // The same hue: every channel scaled by one factor (to the rounding).
    const double factor = double(std::max({shade.red, shade.green, shade.blue})) /
                          std::max({colour.red, colour.green, colour.blue, std::uint8_t(1)});
    for (auto [c, s] : {std::pair{colour.red, shade.red}, {colour.green, shade.green}, {colour.blue, shade.blue}})
        QVERIFY(qAbs(c * factor - s) <= 1.0);
    // No darker than it need be: a shade one step lighter falls short.
    if (!kept) {
        const Tcolour lighter{std::uint8_t(std::min(255, shade.red + (colour.red ? 1 : 0))),
                              std::uint8_t(std::min(255, shade.green + (colour.green ? 1 : 0))),
                              std::uint8_t(std::min(255, shade.blue + (colour.blue ? 1 : 0)))};
        QVERIFY(contrastratio(lighter, contrastface) < wanted + 0.05);
    }
}

// Every text colour of both windows and of the banner has a shade that holds.
void tst_contrast::everytext()
{
    for (const Tcontrolinfo &part : design)
        QVERIFY2(contrastratio(strongercolour(part.colour), contrastface) >= textcontrast, part.name.data());
    for (const Tbannerletter &l : banner)
        QVERIFY(contrastratio(strongercolour(l.colour), contrastface) >= textcontrast);
}

QTEST_APPLESS_MAIN(tst_contrast)
#include "tst_contrast.moc"
