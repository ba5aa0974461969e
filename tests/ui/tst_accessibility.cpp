// What assistive technology hears of the windows, through Qt's accessibility
// interfaces in-process.

#include "program.h"
#include "ui/paintbox.h"

#include <QAccessible>
#include <QPlainTextEdit>

using namespace quotra;

namespace {

QAccessibleInterface *accessible(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

} // namespace

class tst_accessibility : public QObject {
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void banner();
    void statusmessage();
};

void tst_accessibility::names_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    QTest::newRow("A") << "aedit" << "A" << int(QAccessible::EditableText);
    QTest::newRow("B") << "Bedit" << "B" << int(QAccessible::EditableText);
    QTest::newRow("C") << "Cedit" << "C" << int(QAccessible::EditableText);
    QTest::newRow("x") << "xedit" << "x" << int(QAccessible::EditableText);
    QTest::newRow("y") << "yedit" << "y" << int(QAccessible::EditableText);
    QTest::newRow("next") << "upbtn" << "next" << int(QAccessible::Button);
    QTest::newRow("previous") << "downbtn" << "previous" << int(QAccessible::Button);
    QTest::newRow("reset") << "resetbtn" << "reset" << int(QAccessible::Button);
    QTest::newRow("solve") << "gobtn" << "solve" << int(QAccessible::Button);
    QTest::newRow("info") << "infobtn" << "info" << int(QAccessible::Button);
    QTest::newRow("status") << "msgbox" << "supply integers A, B and C" << int(QAccessible::StaticText);
    QTest::newRow("help text") << "Memo1" << "help text" << int(QAccessible::EditableText);
}

void tst_accessibility::names()
{
    QFETCH(QString, object);
    QFETCH(QString, name);
    QFETCH(int, role);

    Tprogram p;
    QVERIFY(p.ready());
    if (object == "Memo1") // made when the help window first opens
        p.infobtn->click();
    QWidget *o = object == "Memo1" ? p.Memo1() : p.Form1.findChild<QWidget *>(object);
    QVERIFY(o);
    QAccessibleInterface *a = accessible(o);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), name);
    QCOMPARE(int(a->role()), role);
}

void tst_accessibility::banner()
{
    Tprogram p;
    QVERIFY(p.ready());
    QAccessibleInterface *a = accessible(&p.Form1);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Quotra"));
    QVERIFY(a->text(QAccessible::Description).contains(QStringLiteral("A x + B y = C")));
}

// Each change of the message is announced once, with the new message. (Qt hands
// the announcement on only where an assistive technology listens, so the test
// follows the status area's own signal, raised with the event.)
void tst_accessibility::statusmessage()
{
    Tprogram p;
    QVERIFY(p.ready());
    QStringList namechanges;
    connect(p.msgbox, &Tpaintbox::announced, this, [&](const QString &text) {
        QCOMPARE(accessible(p.msgbox)->text(QAccessible::Name), text);
        namechanges << text;
    });
    p.enter("2", "3", "5");
    p.gobtn->click();
    // The solution is spoken with the message; the solve blanks the line first.
    QCOMPARE(accessible(p.msgbox)->text(QAccessible::Name), QStringLiteral("solution found, x 1, y 1"));
    QCOMPARE(namechanges, QStringList({"", "solution found, x 1, y 1"}));
    // Each message also appears as a notification, which a screen reader speaks.
    auto *notification = p.msgbox->findChild<QWidget *>(QLatin1String(Tpaintbox::notificationname));
    QVERIFY(notification);
    QCOMPARE(accessible(notification)->role(), QAccessible::Notification);
    QCOMPARE(accessible(notification)->text(QAccessible::Name), QStringLiteral("solution found, x 1, y 1"));

    namechanges.clear();
    p.msgbox->repaint(); // a repaint is no news
    p.gobtn->click();    // solving again blanks the line again
    QCOMPARE(namechanges, QStringList({"", "solution found, x 1, y 1"}));

    // Each step is announced with the new solution.
    namechanges.clear();
    QTest::keyClick(p.gobtn, Qt::Key_N, Qt::AltModifier);
    QTest::keyClick(p.gobtn, Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(p.gobtn, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(namechanges, QStringList({"solution found, x 4, y -1", "solution found, x 1, y 1", "solution found, x -2, y 3"}));

    namechanges.clear();
    p.resetbtn->click();
    QCOMPARE(namechanges, QStringList({"supply integers A, B and C"}));
}

QUOTRA_GUI_TEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
