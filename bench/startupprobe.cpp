// Measures one start of a window program: from the moment the launcher took
// (CLOCK_MONOTONIC nanoseconds in QUOTRA_BENCH_T0, set just before it started
// this process) to the end of the main window's first paint; then the wake-ups
// of the idle program over 5 seconds; then the peak resident memory.
// Built twice: as Quotra's start-up (QUOTRA_PROBE_PROGRAM) and as the bare
// floor, a window with one field and one button.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#ifdef QUOTRA_PROBE_PROGRAM
#include "ui/startup.h"
#endif

namespace {

long long nowns()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

long statusfield(const std::string &path, const std::string &field)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

// Voluntary and involuntary switches of every thread: each is a wake-up.
long wakeups()
{
    long total = 0;
    for (const QString &task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const std::string path = "/proc/self/task/" + task.toStdString() + "/status";
        total += statusfield(path, "voluntary_ctxt_switches") + statusfield(path, "nonvoluntary_ctxt_switches");
    }
    return total;
}

// Notices the end of the window's first paint: the paint event arrives, and a
// zero timer set then fires once painting and flushing are done.
class Tpaintwatch : public QObject {
public:
    explicit Tpaintwatch(QWidget *window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] { painted(); });
        }
        return false;
    }

private:
    static void painted();
    bool seen_ = false;
};

long long startns = 0;

void Tpaintwatch::painted()
{
    const double ms = double(nowns() - startns) / 1e6;
    // Let start-up settle, then count the idle program's wake-ups.
    QTimer::singleShot(1000, [ms] {
        const long before = wakeups();
        QTimer::singleShot(5000, [ms, before] {
            const long idle = wakeups() - before;
            std::printf("startup_ms=%.2f idle_wakeups=%ld peak_kib=%ld\n", ms, idle, statusfield("/proc/self/status", "VmHWM"));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
}

} // namespace

int main(int argc, char *argv[])
{
    const char *t0 = std::getenv("QUOTRA_BENCH_T0");
    startns = t0 ? std::stoll(t0) : nowns();
    QApplication app(argc, argv);
#ifdef QUOTRA_PROBE_PROGRAM
    quotra::nameapplication();
    auto program = std::make_unique<quotra::Tprogramwindows>();
    Tpaintwatch watch(&program->Form1);
#else
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    auto *field = new QLineEdit(&window);
    field->setGeometry(10, 10, 120, 28);
    auto *button = new QPushButton(QStringLiteral("&go"), &window);
    button->setGeometry(140, 10, 75, 28);
    Tpaintwatch watch(&window);
    window.show();
    window.activateWindow();
#endif
    return app.exec();
}
