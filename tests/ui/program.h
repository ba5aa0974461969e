#pragma once

#include "desktop/platform.h"
#include "desktop/startup.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/fonts.h"
#include "ui/inputedit.h"
#include "ui/paintbox.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <string_view>
#include <utility>

// Waits until `window` is shown and has the keyboard. Qt's Wayland plugin says
// it cannot activate windows, so QTest's own wait only waits for the window to
// be shown there; the compositor hands it the keyboard a moment later. (The
// window's isActiveWindow() turns true before Qt has handled the activation.)
[[nodiscard]] inline bool waitactive(QWidget *window)
{
    return QTest::qWaitForWindowExposed(window) && QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Whether the program's own placing of its windows holds: a Wayland compositor
// places every window itself, wherever the program asks.
[[nodiscard]] inline bool placesitswindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// A control of `window` by its object name, the one way the tests reach the
// windows' controls. A name the window does not have stops the test program:
// every test that uses it would fail for it.
template <class T>
[[nodiscard]] T *findcontrol(const QWidget &window, std::string_view name)
{
    T *found = window.findChild<T *>(QLatin1String(name.data(), qsizetype(name.size())));
    if (!found)
        qFatal("the window %s has no control %.*s", qPrintable(window.objectName()), int(name.size()), name.data());
    return found;
}

// The program as main() starts it: both windows, the main one shown and active.
struct Tprogram : quotra::Tprogramwindows {
    [[nodiscard]] bool ready() { return waitactive(&Form1); }

    QLineEdit *const aedit = findcontrol<QLineEdit>(Form1, "aedit");
    QLineEdit *const Bedit = findcontrol<QLineEdit>(Form1, "Bedit");
    QLineEdit *const Cedit = findcontrol<QLineEdit>(Form1, "Cedit");
    QLineEdit *const xedit = findcontrol<QLineEdit>(Form1, "xedit");
    QLineEdit *const yedit = findcontrol<QLineEdit>(Form1, "yedit");
    QToolButton *const upbtn = findcontrol<QToolButton>(Form1, "upbtn");
    QToolButton *const downbtn = findcontrol<QToolButton>(Form1, "downbtn");
    quotra::Tpaintbox *const msgbox = findcontrol<quotra::Tpaintbox>(Form1, "msgbox");
    QPushButton *const resetbtn = findcontrol<QPushButton>(Form1, "resetbtn");
    QPushButton *const gobtn = findcontrol<QPushButton>(Form1, "gobtn");
    QPushButton *const infobtn = findcontrol<QPushButton>(Form1, "infobtn");
    // The help text, made when the help window first opens.
    [[nodiscard]] QPlainTextEdit *Memo1() const { return findcontrol<QPlainTextEdit>(infoform, "Memo1"); }

    // "red,green,blue text" of the status line as recorded.
    [[nodiscard]] QString status() const
    {
        const auto &s = Form1.actions().status();
        const quotra::Tcolour c = s.statuscolour();
        return QStringLiteral("%1,%2,%3 ").arg(c.red).arg(c.green).arg(c.blue) + QString::fromUtf8(s.statustext().data(), qsizetype(s.statustext().size()));
    }

    // "A|B|C|x|y" as the fields show them.
    [[nodiscard]] QString fields() const
    {
        return QStringList{aedit->text(), Bedit->text(), Cedit->text(), xedit->text(), yedit->text()}.join('|');
    }

    [[nodiscard]] QString focus() const
    {
        const QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("none");
    }

    // Fills the input fields by typing, as a user would, and leaves the focus in C.
    void enter(const QString &A, const QString &B, const QString &C)
    {
        for (auto [edit, text] : {std::pair{aedit, A}, std::pair{Bedit, B}, std::pair{Cedit, C}}) {
            edit->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(edit, text);
        }
    }

    // A click the way the window system delivers it, through the main window,
    // so that Qt's blocking of windows behind a modal one applies (a click sent
    // to the widget itself would bypass it).
    void clickthroughwindow(QWidget *control)
    {
        QTest::mouseClick(Form1.windowHandle(), Qt::LeftButton, Qt::NoModifier, control->mapTo(&Form1, control->rect().center()));
    }

};

// A message box that no test asked for would wait for an answer until the
// test's timeout. It fails the running test at once, with its text, and is
// answered so that the test goes on to its end. Tests that expect boxes hold a
// Texpectedboxes while they do.
inline int boxesexpected = 0;
struct Texpectedboxes {
    Texpectedboxes() { ++boxesexpected; }
    ~Texpectedboxes() { --boxesexpected; }
    Texpectedboxes(const Texpectedboxes &) = delete;
    Texpectedboxes &operator=(const Texpectedboxes &) = delete;
};

class Tunexpectedboxes : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (event->type() == QEvent::Show && box && boxesexpected == 0) {
            const QByteArray why = "a message box that no test expected: " + box->text().toUtf8();
            QTest::qFail(why.constData(), __FILE__, __LINE__);
            QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
        }
        return QObject::eventFilter(watched, event);
    }
};

// The platform a GUI test runs on unless the caller chose one: Qt's offscreen
// platform on Linux (the test command also runs these tests on a real X server
// and on Wayland), Windows' own under Wine, where Qt is built without the
// offscreen platform.
#ifdef Q_OS_WIN
inline void choosetestplatform() {}
#else
inline void choosetestplatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
#endif

#define QUOTRA_GUI_TEST_MAIN(TestObject)                                                                               \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        choosetestplatform();                                                                                          \
        quotra::preparebeforeqt();                                                                                     \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        quotra::nameapplication();                                                                                     \
        quotra::applywindowdesign();                                                                                   \
        Tunexpectedboxes unexpectedboxes;                                                                              \
        app.installEventFilter(&unexpectedboxes);                                                                      \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

// Answers the next modal message box: records what it showed, then presses OK.
class Tmessageboxanswer {
public:
    Tmessageboxanswer()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            timer_.stop();
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            format = box->textFormat();
            buttons = box->standardButtons();
            if (whileopen)
                whileopen();
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start(10);
    }

    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    std::function<void()> whileopen; // runs while the box is up

private:
    Texpectedboxes expected_;
    QTimer timer_;
};
