#include "program.h"

#include <QPlainTextEdit>
#include <QTextBlock>

using namespace quotra;

namespace {

// The help window's outer size, frame included.
QSize outside()
{
    const Trect &r = designof("infoform")->rect;
    return {r.width, r.height};
}

QRect memo1rect()
{
    const Trect &r = designof("Memo1")->rect;
    return {r.left, r.top, r.width, r.height};
}

} // namespace

namespace {

const QString supply = "0,0,255 supply integers A, B and C";

// Opens the information window with a solution on display.
void openwithsolution(Tprogram &p)
{
    p.enter("5", "3", "7");
    QTest::keyClick(p.Cedit, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(p.fields(), QStringLiteral("5|3|7|2|-1"));
    p.infobtn->setFocus(Qt::TabFocusReason);
    QTest::keyClick(p.infobtn, Qt::Key_Return);
    QVERIFY(waitactive(&p.infoform));
}

} // namespace

class tst_infoform : public QObject {
    Q_OBJECT

private slots:
    void opens();
    void closingresetsmain_data();
    void closingresetsmain();
    void mainwindowblockedwhileopen();
    void reopenswhereleft();
    void readonlytext();
    void plainmnemonicopens();
    void otherwindowsdonotreset();
    void mainwindowhandedthekeyboardwhileopen();
    void opensonthemainwindowsscreen_data();
    void opensonthemainwindowsscreen();
    void fitsthescreen();
};

void tst_infoform::opens()
{
    Tprogram p;
    QVERIFY(p.ready());
    QVERIFY(!p.infoform.isVisible());
    openwithsolution(p);
    QCOMPARE(p.infoform.windowTitle(), QStringLiteral("info"));
    QCOMPARE(p.focus(), QStringLiteral("Memo1"));
    QVERIFY(!p.Memo1()->textCursor().hasSelection());
    if (placesitswindows())
        QCOMPARE(p.infoform.pos(), QPoint(200, 65));
    QCOMPARE(p.infoform.frameGeometry().size(), outside());
    QCOMPARE(p.Memo1()->geometry(), memo1rect());

    const QStringList lines = p.Memo1()->toPlainText().split('\n');
    QCOMPARE(lines.size(), 23);
    QCOMPARE(lines[0], QStringLiteral("This program solves x and y in equations like: "));
    QCOMPARE(lines[2], QStringLiteral("           A x + B y = C       "));
    QCOMPARE(lines[4], QStringLiteral("for integers  A, B, C, x  and y ."));
    QCOMPARE(lines[9], QStringLiteral("For switching to next input field, use <ENTER> key."));
    QCOMPARE(lines[10], QStringLiteral("Use <ESC> to close this page."));
    for (const int empty : {1, 3, 5, 8, 11, 12, 14, 16, 18, 20})
        QVERIFY2(lines[empty].isEmpty(), qPrintable(QString::number(empty + 1)));
    for (const int text : {6, 7, 13, 15, 17, 19, 22})
        QVERIFY2(!lines[text].isEmpty(), qPrintable(QString::number(text + 1)));
}

void tst_infoform::closingresetsmain_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("esc") << true;
    QTest::newRow("close box") << false;
}

void tst_infoform::closingresetsmain()
{
    QFETCH(bool, escape);

    Tprogram p;
    QVERIFY(p.ready());
    openwithsolution(p);
    // Every control the focus lands on in the main window, in order: a screen
    // reader announces each, so the first must be the one that keeps it.
    QStringList landed;
    connect(qApp, &QApplication::focusChanged, &p.Form1, [&](QWidget *, QWidget *now) {
        if (now && now->window() == &p.Form1)
            landed << now->objectName();
    });
    if (escape)
        QTest::keyClick(p.Memo1(), Qt::Key_Escape);
    else
        p.infoform.close();

    QVERIFY(!p.infoform.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &p.Form1);
    QTRY_COMPARE(p.focus(), QStringLiteral("aedit"));
    QCOMPARE(landed, QStringList{"aedit"});
    QCOMPARE(p.fields(), QStringLiteral("||||"));
    QCOMPARE(p.status(), supply);
    QVERIFY(!p.upbtn->isEnabled());
}

void tst_infoform::mainwindowblockedwhileopen()
{
    Tprogram p;
    QVERIFY(p.ready());
    openwithsolution(p);
    p.clickthroughwindow(p.upbtn);
    p.clickthroughwindow(p.resetbtn);
    QCOMPARE(p.fields(), QStringLiteral("5|3|7|2|-1"));
    QCOMPARE(QApplication::activeWindow(), &p.infoform);

    // The same clicks land once the window is closed.
    QTest::keyClick(p.Memo1(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activeWindow(), &p.Form1);
    p.enter("2", "3", "5");
    p.clickthroughwindow(p.gobtn);
    QCOMPARE(p.fields(), QStringLiteral("2|3|5|1|1"));
}

void tst_infoform::reopenswhereleft()
{
    Tprogram p;
    QVERIFY(p.ready());
    openwithsolution(p);
    p.infoform.setGeometry(300, 120, 350, 250);
    QTest::keyClick(p.Memo1(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activeWindow(), &p.Form1);
    p.infobtn->click();
    QVERIFY(waitactive(&p.infoform));
    QCOMPARE(p.infoform.geometry(), QRect(300, 120, 350, 250));
    QCOMPARE(p.Memo1()->geometry(), memo1rect()); // it neither moves nor grows
}

void tst_infoform::readonlytext()
{
    Tprogram p;
    QVERIFY(p.ready());
    openwithsolution(p);
    const QString before = p.Memo1()->toPlainText();
    QTest::keyClicks(p.Memo1(), "abc 123");
    QTest::keyClick(p.Memo1(), Qt::Key_Backspace);
    QTest::keyClick(p.Memo1(), Qt::Key_Return);
    QCOMPARE(p.Memo1()->toPlainText(), before);
    QVERIFY(p.infoform.isVisible());
}

void tst_infoform::plainmnemonicopens()
{
    Tprogram p;
    QVERIFY(p.ready());
    p.gobtn->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(p.gobtn, "i");
    QVERIFY(waitactive(&p.infoform));
    QCOMPARE(p.focus(), QStringLiteral("Memo1"));
}

// Only the program's own information window counts: the focus coming back from
// any other window (a message box, another program) leaves the fields alone.
void tst_infoform::otherwindowsdonotreset()
{
    Tprogram p;
    QVERIFY(p.ready());
    p.enter("5", "3", "7");
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(waitactive(&other));
    other.hide();
    p.Form1.activateWindow();
    QVERIFY(waitactive(&p.Form1));
    QCOMPARE(p.fields(), QStringLiteral("5|3|7||"));
}

// Some window systems (Wayland) give the main window the keyboard on a click
// although the help window is modal: that is no visit, and nothing changes
// there until the help window closes.
void tst_infoform::mainwindowhandedthekeyboardwhileopen()
{
    Tprogram p;
    QVERIFY(p.ready());
    openwithsolution(p);
    p.Form1.activateWindow();
    p.gobtn->setFocus(Qt::MouseFocusReason);
    QTest::qWait(50);
    QCOMPARE(p.fields(), QStringLiteral("5|3|7|2|-1"));
    QCOMPARE(p.status(), QStringLiteral("0,255,0 solution found"));

    p.Memo1()->setFocus();
    QTest::keyClick(p.Memo1(), Qt::Key_Escape);
    QTRY_COMPARE(p.fields(), QStringLiteral("||||"));
    QTRY_COMPARE(p.focus(), QStringLiteral("aedit"));
}

// With two monitors (the test command runs this on offscreen screens of
// tests/ui/screens/twoscreens.json), the help window first opens at (200, 65)
// of the monitor that holds the main window; on one too small for it, as far
// up and left as keeps its whole title bar, close box included, on it.
void tst_infoform::opensonthemainwindowsscreen_data()
{
    QTest::addColumn<QPoint>("mainwindow");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPoint>("help");

    QTest::newRow("main window on the first monitor") << QPoint(100, 100) << "left" << QPoint(200, 65);
    QTest::newRow("main window on the second, smaller monitor") << QPoint(1300, 5) << "right" << QPoint(1280 + 160, 65);
}

void tst_infoform::opensonthemainwindowsscreen()
{
    QFETCH(QPoint, mainwindow);
    QFETCH(QString, screen);
    QFETCH(QPoint, help);
    if (QGuiApplication::screens().size() < 2 || !placesitswindows())
        QSKIP("needs two monitors whose windows the program places (the offscreen screens of twoscreens.json)");

    Tprogram p;
    QVERIFY(p.ready());
    p.Form1.move(mainwindow);
    QTRY_COMPARE(p.Form1.screen()->name(), screen);
    p.infobtn->click();
    QVERIFY(waitactive(&p.infoform));
    QCOMPARE(p.infoform.screen()->name(), screen);
    QCOMPARE(p.infoform.frameGeometry().topLeft(), help);
    QVERIFY(p.infoform.screen()->availableGeometry().contains(p.infoform.frameGeometry().topRight()));
}

// Wherever the help window fits on the screen, it opens whole on it; where it
// cannot, its title bar is on it. The test command runs this on a screen the
// window fits on only when moved up (1280 x 1024 at a scale of 2, as 192 dots
// per inch make it on Windows).
void tst_infoform::fitsthescreen()
{
    if (!placesitswindows())
        QSKIP("the compositor places the windows");
    Tprogram p;
    QVERIFY(p.ready());
    p.infobtn->click();
    QVERIFY(waitactive(&p.infoform));
    const QRect area = p.infoform.screen()->availableGeometry();
    QTRY_COMPARE(p.infoform.frameGeometry().size(), outside());
    const QRect outer = p.infoform.frameGeometry();
    if (outer.height() <= area.height())
        QTRY_VERIFY2(area.contains(p.infoform.frameGeometry()),
                     qPrintable(QStringLiteral("frame at %1, %2 on a free area of %3 x %4")
                                    .arg(p.infoform.frameGeometry().x()).arg(p.infoform.frameGeometry().y())
                                    .arg(area.width()).arg(area.height())));
    else
        QVERIFY(area.contains(outer.topLeft()) && area.contains(outer.topRight()));
}

QUOTRA_GUI_TEST_MAIN(tst_infoform)
#include "tst_infoform.moc"
