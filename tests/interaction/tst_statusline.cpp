/*
 * Checks that the status line remembers its last message and colour and redraws them on demand.
 * Each row replays a list of calls on a fresh Tstatusline, then compares the recorded index and
 * the last three entries the canvas logged.
 */
#include "fakeview.h"
#include "interaction/statusline.h"

#include <QTest>

#include <utility>

using namespace quotra;

namespace {

using Tcalls = QList<std::pair<int, Tcolour>>;

} // namespace

// The alias is needed here: the comma inside the pair type would split the macro's argument in
// two.
Q_DECLARE_METATYPE(Tcalls)

class tst_statusline : public QObject {
    Q_OBJECT

private slots:
    void drawing_data();
    void drawing();
};

void tst_statusline::drawing_data()
{
    QTest::addColumn<Tcalls>("calls"); // index -1 stands for a paint of the area
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("lastdraw");

    const QString fill = "fill 0 0 297 57";
    QTest::newRow("message drawn at once") << Tcalls{{9, clLime}} << 9
                                           << QStringList{fill, "colour 0,255,0", "text 10 10 solution found"};
    // Index 0 means draw again what is recorded, so message 9 stays green and the red passed along
    // is ignored.
    QTest::newRow("index 0 keeps the recorded colour")
        << Tcalls{{9, clLime}, {0, clRed}} << 9 << QStringList{fill, "colour 0,255,0", "text 10 10 solution found"};
    QTest::newRow("paint redraws the recorded pair")
        << Tcalls{{10, clRed}, {-1, clBlack}} << 10 << QStringList{fill, "colour 255,0,0", "text 10 10 numbers are too big"};
    // Message 5 has an empty text, so it serves to blank the area.
    QTest::newRow("message 5 leaves only the fill") << Tcalls{{9, clLime}, {5, clBlack}} << 5
                                                    << QStringList{fill, "colour 0,0,0", "text 10 10 "};
    QTest::newRow("before any message: 1 in green") << Tcalls{{0, clRed}} << 1
                                                    << QStringList{fill, "colour 0,128,0", "text 10 10 supply integers A, B and C"};
}

void tst_statusline::drawing()
{
    QFETCH(Tcalls, calls);
    QFETCH(int, index);
    QFETCH(QStringList, lastdraw);

    Tfakeview canvas;
    Tstatusline status(canvas);
    for (const auto &[i, colour] : calls) {
        // Paints are sorted out first, so the cast to an unsigned byte never sees the -1.
        if (i < 0)
            status.msgboxPaint();
        else
            status.showstatus(static_cast<std::uint8_t>(i), colour);
    }
    QCOMPARE(status.statusindex(), index);
    // Each call logs a fill, a colour and a text, so two calls give 6 entries; creating the status
    // line must log nothing.
    QCOMPARE(canvas.drawlog.size(), 3 * calls.size());
    QCOMPARE(canvas.drawlog.mid(canvas.drawlog.size() - 3), lastdraw);
}

QTEST_GUILESS_MAIN(tst_statusline)
#include "tst_statusline.moc"
