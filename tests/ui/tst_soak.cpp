// A long seeded random session with the real windows: keys (control
// characters, Backspace, Tab, Enter, Esc, mnemonics), clicks and double clicks
// on every control, context-menu pastes of random text, visits to the
// information window and dismissed error boxes. After each event the windows
// must show a state the program allows, and the resident memory must stay flat.
// QUOTRA_SOAK_EVENTS sets the length (default 3000; scripts/soak.sh runs more).

#include "interaction/conversion.h"
#include "program.h"

#include <QClipboard>
#include <QPlainTextEdit>

#include <random>

#ifdef Q_OS_WIN
#include <windows.h>
#include <psapi.h>
#else
#include <fstream>
#include <unistd.h>
#endif

using namespace quotra;

namespace {

// The program's resident memory: its working set on Windows.
long residentkib()
{
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return long(counters.WorkingSetSize / 1024);
#else
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
#endif
}

// Presses OK on every error box as soon as it is up, and counts them.
class Terroranswerer {
public:
    Terroranswerer()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                    ++answered;
                    box->button(QMessageBox::Ok)->click();
                }
            }
        });
        timer_.start(0);
    }
    int answered = 0;

private:
    Texpectedboxes expected_;
    QTimer timer_;
};

// A user who does one thing at random at each event: seeded, so that a failing
// run can be played again.
class Trandomuser {
public:
    Trandomuser(Tprogram &p, std::uint64_t seed) : p_(p), random_(seed) {}

    void event()
    {
        if (p_.infoform.isVisible())
            infoevent();
        else
            mainevent();
        QCoreApplication::processEvents();
    }

private:
    int pick(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

    QWidget *focused() const
    {
        QWidget *w = QApplication::focusWidget();
        return w ? w : &p_.Form1;
    }

    void typekey()
    {
        static const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
            {Qt::Key_Backspace, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Return, {}},
            {Qt::Key_Escape, {}},    {Qt::Key_Delete, {}}, {Qt::Key_Home, {}}, {Qt::Key_End, {}}, {Qt::Key_Left, {}},
            {Qt::Key_Space, {}},     {Qt::Key_Minus, {}}, {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
            {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_A, Qt::ControlModifier},
            {Qt::Key_S, {}}, {Qt::Key_R, {}}, {Qt::Key_I, {}}, {Qt::Key_Q, {}}, {Qt::Key_Period, {}},
        };
        if (pick(3) == 0) { // digits are what the fields are for
            QTest::keyClick(focused(), char('0' + pick(10)));
            return;
        }
        const auto &[key, modifiers] = keys[static_cast<std::size_t>(pick(int(keys.size())))];
        QTest::keyClick(focused(), key, modifiers);
    }

    QWidget *anycontrol() const
    {
        const auto &c = quotra::controls[static_cast<std::size_t>(const_cast<Trandomuser *>(this)->pick(int(quotra::controls.size())))];
        return findcontrol<QWidget>(p_.Form1, c.name);
    }

    QString randomtext()
    {
        static const QString alphabet = QStringLiteral("0123456789012345678901234567890-+$ fFx\t");
        QString t;
        for (int n = pick(12); n > 0; --n)
            t += alphabet[pick(int(alphabet.size()))];
        return t;
    }

    void mainevent()
    {
        switch (pick(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            typekey();
            break;
        case 8:
        case 9:
        case 10:
            p_.clickthroughwindow(anycontrol());
            break;
        case 11: { // a double click: press, release, double click, release
            QWidget *w = anycontrol();
            const QPoint at = w->mapTo(&p_.Form1, w->rect().center());
            QWindow *window = p_.Form1.windowHandle();
            QTest::mousePress(window, Qt::LeftButton, {}, at);
            QTest::mouseRelease(window, Qt::LeftButton, {}, at);
            QTest::mouseDClick(window, Qt::LeftButton, {}, at);
            break;
        }
        case 12:
        case 13: { // paste from the context menu into an input field
            auto *edit = std::array<QLineEdit *, 3>{p_.aedit, p_.Bedit, p_.Cedit}[static_cast<std::size_t>(pick(3))];
            QGuiApplication::clipboard()->setText(randomtext());
            edit->setFocus(Qt::MouseFocusReason);
            edit->paste();
            break;
        }
        case 14: // a mnemonic
            QTest::keyClick(focused(), std::array<Qt::Key, 3>{Qt::Key_S, Qt::Key_R, Qt::Key_I}[static_cast<std::size_t>(pick(3))], Qt::AltModifier);
            break;
        case 15: // a plausible equation, so that solutions and their steps come up often
            p_.aedit->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(p_.aedit, QString::number(1 + pick(999)));
            QTest::keyClick(p_.aedit, Qt::Key_Return);
            QTest::keyClicks(p_.Bedit, QString::number(pick(2) ? 1 + pick(99) : -(1 + pick(99))));
            QTest::keyClick(p_.Bedit, Qt::Key_Return);
            QTest::keyClicks(p_.Cedit, QString::number(pick(99999)));
            QTest::keyClick(p_.Cedit, Qt::Key_Return);
            QTest::keyClick(p_.gobtn, Qt::Key_Return);
            break;
        case 16:
        case 17:
            if (p_.upbtn->isEnabled())
                p_.clickthroughwindow(pick(2) ? p_.upbtn : p_.downbtn);
            break;
        default:
            p_.clickthroughwindow(p_.gobtn);
            break;
        }
    }

    void infoevent()
    {
        switch (pick(6)) {
        case 0:
            QTest::keyClick(p_.Memo1(), Qt::Key_Escape);
            break;
        case 1:
            p_.infoform.close();
            break;
        case 2:
            p_.clickthroughwindow(anycontrol()); // blocked
            break;
        default:
            typekey();
            break;
        }
    }

    Tprogram &p_;
    std::mt19937_64 random_;
};

// The state as the windows show it must be one of those the program allows.
QString brokeninvariant(const Tprogram &p)
{
    const bool shown = !p.xedit->text().isEmpty();
    if (p.yedit->text().isEmpty() == shown)
        return "x and y are shown together";
    if (p.upbtn->isEnabled() != shown || p.downbtn->isEnabled() != shown)
        return "stepping is enabled exactly while a solution is shown";
    const auto &state = p.Form1.actions().state();
    if (state.solutionshown != shown)
        return "the flag follows the display";
    if (!shown)
        return {};
    if (p.status() != "0,255,0 solution found")
        return "a shown solution says so";
    try {
        const std::int64_t A = strtoint(p.aedit->text().toStdString());
        const std::int64_t B = strtoint(p.Bedit->text().toStdString());
        const std::int64_t C = strtoint(p.Cedit->text().toStdString());
        const std::int64_t x = strtoint(p.xedit->text().toStdString());
        const std::int64_t y = strtoint(p.yedit->text().toStdString());
        if (A * x + B * y != C)
            return "the shown pair solves the shown equation";
    } catch (const Tconversionerror &) {
        return "a shown solution belongs to readable inputs";
    }
    return {};
}

} // namespace

class tst_soak : public QObject {
    Q_OBJECT

private slots:
    void session();
};

void tst_soak::session()
{
    const int events = qEnvironmentVariableIsSet("QUOTRA_SOAK_EVENTS") ? qEnvironmentVariableIntValue("QUOTRA_SOAK_EVENTS") : 3000;
    QVERIFY(events > 1000);
    Tprogram p;
    QVERIFY(p.ready());
    Terroranswerer answerer;
    Trandomuser user(p, 20261222);

    long base = 0;
    int solutions = 0;
    int visits = 0;
    for (int i = 1; i <= events; ++i) {
        const bool infobefore = p.infoform.isVisible();
        user.event();
        visits += !infobefore && p.infoform.isVisible();
        solutions += p.upbtn->isEnabled();
        const QString broken = brokeninvariant(p);
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("event %1: %2; fields %3").arg(i).arg(broken, p.fields())));
        if (i == 1000)
            base = residentkib();
    }
    const long grown = residentkib() - base;
    qInfo("%d events: %d error boxes answered, %d visits to the information window, %d events with a solution shown, "
          "resident memory %+ld KiB since event 1000",
          events, answerer.answered, visits, solutions, grown);
    QVERIFY(answerer.answered > 0);
    QVERIFY(visits > 0);
    QVERIFY(solutions > 0);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine, so growth says nothing here.
    Q_UNUSED(grown);
#else
    // On Wayland, Qt keeps one to two KiB for every message box it has shown:
    // a bare Qt program that shows 3000 boxes on weston grows by 4.4 MB. The
    // growth there follows the number of boxes, so it says nothing about this
    // program's own memory, which offscreen and X11 hold to the bound.
    //
    // Under Wine the working set steps by about 1,200 KiB now and then, whatever
    // the program does: +0 or about +1,200 KiB over the same 3,000 events, the
    // same over 10,000, +424 KiB over 20,000. The bound there leaves room for
    // one such step.
#ifdef Q_OS_WIN
    constexpr long boundkib = 2048;
#else
    constexpr long boundkib = 1024;
#endif
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qInfo("resident memory not bounded on Wayland");
    else
        QVERIFY2(grown <= boundkib, qPrintable(QStringLiteral("resident memory grew by more than %1 KiB").arg(boundkib)));
#endif
}

QUOTRA_GUI_TEST_MAIN(tst_soak)
#include "tst_soak.moc"
