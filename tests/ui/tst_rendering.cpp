// What the window shows, checked at a few pixels of a grab.

#include "pixels.h"
#include "program.h"
#ifdef Q_OS_LINUX
#include "desktop/groupboxstyle.h"
#endif
#include "ui/paintbox.h"

#include <QGroupBox>
#include <QImage>
#include <QStyleFactory>
#include <QToolButton>

#include <cmath>

using namespace quotra;

namespace {

bool contains(const QImage &image, QRect area, QColor colour)
{
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

QImage grabof(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_rendering : public QObject {
    Q_OBJECT

private slots:
    void banner_data();
    void banner();
    void statuscolours();
    void arrows();
    void arrowpixels();
    void arrowcolours();
    void resetbeforefirstpaint();
    void groupboxframe_data();
    void groupboxframe();
};

void tst_rendering::banner_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<QColor>("colour");

    // Each letter at its place in the design, in its colour.
    for (const Tbannerletter &l : quotra::banner) {
        QTest::newRow(std::string(1, l.letter).c_str())
            << l.left << QColor(l.colour.red, l.colour.green, l.colour.blue);
    }
}

void tst_rendering::banner()
{
    QFETCH(int, x);
    QFETCH(QColor, colour);

    Tprogram p;
    QVERIFY(p.ready());
    const QImage image = grabof(&p.Form1);
    QVERIFY(contains(image, QRect(x, bannertop, 26, 33), colour));
    // Nothing of the letter's colour spills left of its cell or above the line.
    QVERIFY(!contains(image, QRect(x - 6, bannertop, 4, 33), colour));
    QVERIFY(!contains(image, QRect(x, 10, 26, 8), colour));
}

void tst_rendering::statuscolours()
{
    Tprogram p;
    QVERIFY(p.ready());
    const QRect area = p.msgbox->rect();
    const QColor blue(0, 0, 255), lime(0, 255, 0), red(255, 0, 0);
    QVERIFY(contains(grabof(p.msgbox), area, blue));

    p.enter("2", "3", "5");
    p.gobtn->click();
    QImage image = grabof(p.msgbox);
    QVERIFY(contains(image, area, lime));
    QVERIFY(!contains(image, area, blue));

    p.aedit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(p.aedit, "0");
    p.gobtn->click();
    image = grabof(p.msgbox);
    QVERIFY(contains(image, area, red));
    QVERIFY(!contains(image, area, lime));
    // The text starts 10 pixels in from the area's corner.
    QVERIFY(!contains(image, QRect(0, 0, 10, area.height()), red));
    QVERIFY(!contains(image, QRect(0, 0, area.width(), 10), red));
}

void tst_rendering::arrows()
{
    Tprogram p;
    QVERIFY(p.ready());
    const QColor red(255, 0, 0), fuchsia(255, 0, 255), purple(128, 0, 128);
    for (QToolButton *b : {p.upbtn, p.downbtn}) {
        const QImage disabled = grabof(b);
        QVERIFY(!contains(disabled, disabled.rect(), red)); // greyed
    }
    p.enter("2", "3", "5");
    p.gobtn->click();
    for (QToolButton *b : {p.upbtn, p.downbtn}) {
        const QImage enabled = grabof(b);
        QVERIFY(contains(enabled, enabled.rect(), red));
        QVERIFY(contains(enabled, enabled.rect(), fuchsia));
        QVERIFY(contains(enabled, enabled.rect(), purple));
        // The picture's ground is transparent: a corner of the arrow's box shows
        // the button's face, as the face a few pixels to its left does.
        QRect arrow;
        for (int y = 0; y < enabled.height(); ++y)
            for (int x = 0; x < enabled.width(); ++x)
                if (const QColor c = enabled.pixelColor(x, y); c == red || c == fuchsia || c == purple)
                    arrow |= QRect(x, y, 1, 1);
        const QPoint corner = b == p.upbtn ? arrow.topLeft() : arrow.bottomLeft();
        QCOMPARE(enabled.pixelColor(corner), enabled.pixelColor(corner - QPoint(4, 0)));
    }
}

// The arrows are drawn pixel for pixel at whole device pixel ratios (the test
// command also runs this at QT_SCALE_FACTOR 2 and 3): every design pixel
// becomes a square of ratio x ratio pixels of its own colour, so each colour
// is counted ratio² times as often as in the 20 x 10 picture, with no blended
// edge.
void tst_rendering::arrowpixels()
{
    Tprogram p;
    QVERIFY(p.ready());
    const qreal ratio = p.Form1.devicePixelRatioF();
    if (ratio != std::floor(ratio))
        QSKIP("a fractional device pixel ratio: design pixels cannot all be squares there (see arrowcolours)");
    p.enter("2", "3", "5");
    p.gobtn->click();
    const int square = int(ratio) * int(ratio);
    const struct {
        QColor colour;
        int count; // in the 20 x 10 picture
    } colours[] = {{QColor(255, 0, 0), 56}, {QColor(255, 0, 255), 8}, {QColor(128, 0, 128), 8}};
    for (QToolButton *b : {p.upbtn, p.downbtn}) {
        const QImage shown = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), b->size() * int(ratio));
        for (const auto &[colour, count] : colours) {
            int seen = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    seen += shown.pixelColor(x, y) == colour;
            QCOMPARE(seen, count * square);
        }
    }
}

// At any device pixel ratio, whole or not (the test command runs this at
// QT_SCALE_FACTOR 1.25, 1.5, 1.75, 2 and 3), every device pixel of an arrow's
// picture is one of its own colours or the button's face behind its
// transparent ground: nothing is smoothed into a blend.
void tst_rendering::arrowcolours()
{
    Tprogram p;
    QVERIFY(p.ready());
    p.enter("2", "3", "5");
    p.gobtn->click();
    const QList<QColor> design{QColor(255, 0, 0), QColor(255, 0, 255), QColor(128, 0, 128)};
    for (QToolButton *b : {p.upbtn, p.downbtn}) {
        const QImage shown = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QRect picture; // the arrow's outline and inside
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (design.contains(shown.pixelColor(x, y)))
                    picture |= QRect(x, y, 1, 1);
        QVERIFY(!picture.isEmpty());
        for (int y = picture.top(); y <= picture.bottom(); ++y) {
            // The face is shaded from top to bottom, so a row's face is the
            // colour just left of the picture on that row.
            const QColor face = shown.pixelColor(picture.left() - 1, y);
            for (int x = picture.left(); x <= picture.right(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                QVERIFY2(design.contains(c) || c == face,
                         qPrintable(QStringLiteral("%1 at (%2, %3) at a device pixel ratio of %4")
                                        .arg(c.name()).arg(x).arg(y).arg(b->devicePixelRatioF())));
            }
        }
    }
}

// The window must never show the status line's starting pair (message 1 in
// green): the reset of the first activation comes before the first paint.
void tst_rendering::resetbeforefirstpaint()
{
    TForm1 form;
    Tinfoform info(&form);
    form.setinfoform(&info);
    struct Trecorder : QObject {
        const TForm1 *form = nullptr;
        int colourgreen = -1;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && colourgreen < 0)
                colourgreen = form->actions().status().statuscolour().green;
            return false;
        }
    } recorder;
    recorder.form = &form;
    findcontrol<Tpaintbox>(form, "msgbox")->installEventFilter(&recorder);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(waitactive(&form));
    QTRY_VERIFY(recorder.colourgreen >= 0);
    QCOMPARE(recorder.colourgreen, 0); // blue has no green; the starting green has 128
}

// The program draws the group boxes' frame by code instead of Fusion's picture;
// it must look as Fusion's own, at the boxes' sizes and at a small one, with a
// caption and without.
void tst_rendering::groupboxframe_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    for (const char *box : {"GroupBox1", "GroupBox3"}) {
        const Tcontrolinfo &d = *designof(box);
        QTest::newRow(box) << QSize(d.rect.width, d.rect.height) << QString::fromLatin1(d.caption.data(), qsizetype(d.caption.size()));
    }
    QTest::newRow("small, no caption") << QSize(40, 30) << "";
}

void tst_rendering::groupboxframe()
{
#ifndef Q_OS_LINUX
    QSKIP("the group boxes' frame is drawn by code only where the style is Fusion's (Linux)");
#else
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(fusion);
    Tgroupboxstyle drawn(QStyleFactory::create(QStringLiteral("Fusion")));
    QGroupBox theirs(caption), ours(caption);
    theirs.setStyle(fusion.get());
    ours.setStyle(&drawn);
    for (QGroupBox *box : {&theirs, &ours}) {
        box->setFont(pixelfont(sansseriffamily(), 17));
        box->resize(size);
    }
    const QImage expected = grabof(&theirs), shown = grabof(&ours);
    QCOMPARE(shown.size(), expected.size());
    const int worst = comparepixels(expected, shown, 2).worst;
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("a pixel is off by %1").arg(worst)));
#endif
}

QUOTRA_GUI_TEST_MAIN(tst_rendering)
#include "tst_rendering.moc"
