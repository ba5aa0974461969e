// Which focus moves are the main window's activation (and so its reset), on
// every view.

#include "interaction/focusmemory.h"

#include <QTest>

using namespace quotra;

class tst_focusmemory : public QObject {
    Q_OBJECT

private slots:
    void activations_data();
    void activations();
};

// Each step is the window the focus enters ('m' main, 'i' information, '-'
// none of the program's), optionally with the information window open as a
// modal one ('I'); the activations are the steps that count, as the windows
// they activate.
void tst_focusmemory::activations_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("activations");

    QTest::newRow("the first arrival") << "m" << "m";
    QTest::newRow("back from another program") << "m-m" << "m";
    QTest::newRow("a visit to the information window") << "mim" << "mim";
    QTest::newRow("a message box and back") << "m-m-m" << "m";
    QTest::newRow("a click on the main window behind the modal one") << "mIm" << "mi";
    QTest::newRow("the modal one itself counts") << "mII" << "mi";
    QTest::newRow("none at all before the first window") << "--m" << "m";
}

void tst_focusmemory::activations()
{
    QFETCH(QString, steps);
    QFETCH(QString, activations);

    Tfocusmemory memory;
    bool modal = false;
    QString counted;
    for (const QChar step : steps) {
        modal = modal || step == 'I';
        const Twindow window = step == 'm' ? Twindow::main : step == '-' ? Twindow::none : Twindow::info;
        if (memory.enter(window, modal ? Twindow::info : Twindow::none))
            counted += window == Twindow::main ? 'm' : 'i';
    }
    QCOMPARE(counted, activations);
}

QTEST_APPLESS_MAIN(tst_focusmemory)
#include "tst_focusmemory.moc"
