#include "program.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>

#include <algorithm>

using namespace quotra;

class tst_mainwindow : public QObject {
    Q_OBJECT

private slots:
    void startup();
    void geometry_data();
    void geometry();
    void taborder();
    void enterwalk();
    void centred();
    void codefocusselects();
    void maximiserequest_data();
    void maximiserequest();
};

void tst_mainwindow::startup()
{
    Tprogram p;
    QVERIFY(p.ready());
    QCOMPARE(p.fields(), QStringLiteral("||||"));
    QVERIFY(!p.upbtn->isEnabled());
    QVERIFY(!p.downbtn->isEnabled());
    QCOMPARE(p.status(), QStringLiteral("0,0,255 supply integers A, B and C"));
    QCOMPARE(p.focus(), QStringLiteral("aedit"));
    QCOMPARE(p.Form1.windowTitle(), QStringLiteral("Quotra"));
    // The windows' font is the program's default; message boxes and menus
    // keep the desktop's.
    QCOMPARE(QApplication::font(), p.Form1.font());
    QCOMPARE(QApplication::font("QMessageBox"), QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    QCOMPARE(QApplication::font("QMenu"), QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    // Set once the first picture is drawn.
    QTRY_VERIFY(!p.Form1.windowIcon().isNull());
    QVERIFY(!p.Form1.windowIcon().pixmap(32).isNull());
}

void tst_mainwindow::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");

    // Every part of the main window that the design places.
    for (const Tcontrolinfo &d : design) {
        if (d.name == "infoform" || d.parent == "infoform")
            continue;
        const QString name = QString::fromLatin1(d.name.data(), qsizetype(d.name.size()));
        QTest::newRow(d.name.data()) << name << QString::fromLatin1(d.parent.data(), qsizetype(d.parent.size()))
                                     << QRect(d.rect.left, d.rect.top, d.rect.width, d.rect.height);
    }
}

void tst_mainwindow::geometry()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);

    Tprogram p;
    QVERIFY(p.ready());
    QWidget *w = name == "Form1" ? &p.Form1 : p.Form1.findChild<QWidget *>(name);
    QVERIFY(w);
    if (parent.isEmpty()) {
        QCOMPARE(w->size(), rect.size());
        QCOMPARE(w->minimumSize(), rect.size());
        QCOMPARE(w->maximumSize(), rect.size());
    } else {
        QCOMPARE(w->parentWidget()->objectName(), parent);
        QCOMPARE(w->geometry(), rect);
    }
}

void tst_mainwindow::taborder()
{
    Tprogram p;
    QVERIFY(p.ready());
    QStringList visited;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << p.focus();
    }
    QCOMPARE(visited, QStringList({"Bedit", "Cedit", "resetbtn", "gobtn", "infobtn", "aedit"}));
}

void tst_mainwindow::enterwalk()
{
    Tprogram p;
    QVERIFY(p.ready());
    QTest::keyClicks(p.aedit, "5");
    QTest::keyClick(p.aedit, Qt::Key_Return);
    QCOMPARE(p.focus(), QStringLiteral("Bedit"));
    QTest::keyClicks(p.Bedit, "3");
    QTest::keyClick(p.Bedit, Qt::Key_Return);
    QCOMPARE(p.focus(), QStringLiteral("Cedit"));
    QTest::keyClicks(p.Cedit, "7");
    QTest::keyClick(p.Cedit, Qt::Key_Enter);
    QCOMPARE(p.focus(), QStringLiteral("gobtn"));
    QCOMPARE(p.fields(), QStringLiteral("5|3|7||"));
    QTest::keyClick(p.gobtn, Qt::Key_Return);
    QCOMPARE(p.fields(), QStringLiteral("5|3|7|2|-1"));
    QCOMPARE(p.status(), QStringLiteral("0,255,0 solution found"));
}

// Centred on the whole primary screen by its outer size. Only a screen wider
// than high shows a width taken for a height: the Xvfb pass has one, Qt's
// offscreen screen is square.
void tst_mainwindow::centred()
{
    if (!placesitswindows())
        QSKIP("the compositor places the windows");
    Tprogram p;
    QVERIFY(p.ready());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (screen.width() == screen.height())
        QSKIP("needs a screen that is not square (the Xvfb pass has one)");
    const QRect outer = p.Form1.frameGeometry();
    QCOMPARE(outer.left(), screen.left() + std::max(0, (screen.width() - outer.width()) / 2));
    QCOMPARE(outer.top(), screen.top() + std::max(0, (screen.height() - outer.height()) / 2));
}

// A focus move by the program selects the field's text, so the next digit
// typed replaces what is there.
void tst_mainwindow::codefocusselects()
{
    Tprogram p;
    QVERIFY(p.ready());
    p.enter("0", "3", "7");
    QTest::keyClick(p.Cedit, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(p.focus(), QStringLiteral("aedit"));
    QCOMPARE(p.aedit->selectedText(), QStringLiteral("0"));
    QTest::keyClicks(p.aedit, "5");
    QCOMPARE(p.aedit->text(), QStringLiteral("5"));
}

// Qt's own title bar on Wayland has a maximise button on both windows, and
// pressing it asks the window system to maximise the window, as here. The
// window is restored at once, at its own size, and the program lives on (a
// maximised fixed-size window is a protocol error that ends it there).
void tst_mainwindow::maximiserequest_data()
{
    QTest::addColumn<bool>("help");
    QTest::newRow("main window") << false;
    QTest::newRow("help window") << true;
}

void tst_mainwindow::maximiserequest()
{
    QFETCH(bool, help);
    Tprogram p;
    QVERIFY(p.ready());
    QWidget *window = &p.Form1;
    if (help) {
        p.infobtn->click();
        window = &p.infoform;
        QVERIFY(waitactive(window));
    }
    const QSize size = window->size();
    const QSize minimum = window->minimumSize();
    const QSize maximum = window->maximumSize();
    window->windowHandle()->setWindowStates(Qt::WindowMaximized);
    // The window system's answer, if any, comes within this; it may never
    // come (X11 without a window manager): the window then takes the request
    // back after a second.
    QTest::qWait(500);
    QTRY_VERIFY_WITH_TIMEOUT(window->minimumSize() == minimum && window->maximumSize() == maximum, 3000);
    QVERIFY(!(window->windowState() & Qt::WindowMaximized));
    QCOMPARE(window->size(), size);
}

QUOTRA_GUI_TEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
