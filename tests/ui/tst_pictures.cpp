// Each window as a whole picture, compared with a reference made from this
// program and committed with it (tests/ui/pictures/<window>-<platform>.png).
// A fault in what is drawn (a letter moved, a colour changed, a font a size
// off) changes hundreds of pixels; the platforms' own drawing is stable from
// run to run. After a deliberate change, scripts/remake-pictures.sh makes the
// references again.

#include "language.h"
#include "pixels.h"
#include "program.h"

#include <QDir>
#include <QImage>

using namespace quotra;

namespace {

// A pixel differs when one of its channels is off by more than this; a picture
// matches when at most `tolerance` pixels differ.
constexpr int channelslack = 40;
constexpr int tolerance = 16;

QString referencepath(const QString &window)
{
    return QStringLiteral(QUOTRA_PICTURES_DIR "/%1-%2.png").arg(window, QGuiApplication::platformName());
}

// Compares the widget's picture with its reference, or writes the reference
// when QUOTRA_REMAKE_PICTURES is set. On a mismatch the picture and a map of
// the differing pixels are left in the working folder.
void comparepicture(QWidget *w, const QString &window)
{
    const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString path = referencepath(window);
    if (qEnvironmentVariableIsSet("QUOTRA_REMAKE_PICTURES")) {
        QVERIFY2(shown.save(path), qPrintable(path));
        QSKIP(qPrintable(QStringLiteral("wrote %1").arg(path)));
    }
    QImage reference(path);
    QVERIFY2(!reference.isNull(), qPrintable(QStringLiteral("no reference %1: make it with scripts/remake-pictures.sh").arg(path)));
    reference = reference.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), reference.size());

    const Tpixeldifference d = comparepixels(shown, reference, channelslack);
    if (d.differing > tolerance) {
        const QString stem = QDir::current().filePath(QStringLiteral("%1-%2").arg(window, QGuiApplication::platformName()));
        shown.save(stem + QStringLiteral("-shown.png"));
        d.map.save(stem + QStringLiteral("-differing.png"));
        QFAIL(qPrintable(QStringLiteral("%1 of %2 pixels differ from %3 (at most %4 may); see %5-shown.png and -differing.png")
                             .arg(d.differing).arg(shown.width() * shown.height()).arg(path).arg(tolerance).arg(stem)));
    }
}

} // namespace

class tst_pictures : public QObject {
    Q_OBJECT

private slots:
    // A text cursor that blinks would show in some grabs and not in others.
    void initTestCase() { QApplication::setCursorFlashTime(0); }
    void cleanup() { speak("en"); }
    void mainwindow_data();
    void mainwindow();
    void infowindow_data();
    void infowindow();
};

void tst_pictures::mainwindow_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("window");
    QTest::newRow("English") << "en" << "mainwindow";
    // Three other scripts and their fonts; Arabic mirrored, its numbers and
    // banner still reading from the left.
    QTest::newRow("German") << "de" << "mainwindow-de";
    QTest::newRow("Japanese") << "ja" << "mainwindow-ja";
    QTest::newRow("Arabic") << "ar" << "mainwindow-ar";
}

// 5 x + 3 y = 7 solved: banner, every label and field, the coloured status
// line, the enabled arrows and the focused solve button.
void tst_pictures::mainwindow()
{
    QFETCH(QString, code);
    QFETCH(QString, window);
    speak(code.toStdString());
    Tprogram p;
    QVERIFY(p.ready());
    p.enter("5", "3", "7");
    QTest::keyClick(p.Cedit, Qt::Key_Return);
    QTest::keyClick(p.gobtn, Qt::Key_Return);
    QTRY_COMPARE(p.fields(), QStringLiteral("5|3|7|2|-1"));
    comparepicture(&p.Form1, window);
}

void tst_pictures::infowindow_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("window");
    QTest::newRow("English") << "en" << "infowindow";
    // Mirrored: its lines from the right edge, its scroll bar at the left.
    QTest::newRow("Arabic") << "ar" << "infowindow-ar";
}

// The help window as it first opens.
void tst_pictures::infowindow()
{
    QFETCH(QString, code);
    QFETCH(QString, window);
    speak(code.toStdString());
    Tprogram p;
    QVERIFY(p.ready());
    p.infobtn->click();
    QVERIFY(waitactive(&p.infoform));
    comparepicture(&p.infoform, window);
}

QUOTRA_GUI_TEST_MAIN(tst_pictures)
#include "tst_pictures.moc"
