#include "desktop/startup.h"

#include "desktop/commandline.h"
#include "desktop/language.h"
#include "desktop/maximiserefusal.h"
#include "desktop/platform.h"
#include "desktop/quotraicon.h"
#include "ui/accessibility.h"
#include "ui/errorreport.h"
#include "ui/fonts.h"
#include "ui/textcolour.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quotra {

namespace {

QString nodisplayline()
{
    return QStringLiteral("%1: cannot open a display; run it in a desktop session, or without one as 'xvfb-run %1'")
        .arg(programname());
}

// Qt's messages while the display is being opened, held until it is known
// whether it worked.
struct Theldmessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<Theldmessage> heldmessages;

void holdmessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt cannot go on without a window system and would abort: say so in
        // one line, and end as a failed start does.
        std::fprintf(stderr, "%s\n", nodisplayline().toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldmessages.push_back({type, QByteArray(context.category ? context.category : ""), text});
}

} // namespace

std::unique_ptr<QApplication> openapplication(int &argc, char *argv[])
{
    const QtMessageHandler previous = qInstallMessageHandler(holdmessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const Theldmessage &m : heldmessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        if (previous)
            previous(m.type, context, m.text);
        else
            std::fprintf(stderr, "%s\n", m.text.toLocal8Bit().constData());
    }
    heldmessages.clear();
    return app;
}

void nameapplication()
{
    QCoreApplication::setApplicationName(programtitle());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quotra.Quotra"));
}

void applywindowdesign()
{
    applylanguagelook();
    const bool morecontrast = desktopasksformorecontrast();
    choosestrongertexts(morecontrast);
    installplatformlook(morecontrast);
    // The windows' own font is the program's default, so that a control that
    // lays out text before it gets its font (a line edit does, as it is made)
    // loads no font the windows never show. Message boxes and menus keep the
    // desktop's font. (After the style, and the class fonts second: setting
    // the style or the default font drops them.)
    const QFont desktop = QApplication::font();
    QApplication::setFont(windowfont());
    QApplication::setFont(desktop, "QMessageBox");
    QApplication::setFont(desktop, "QMenu");
}

Tprogramwindows::Tprogramwindows()
{
    describecontrols(Form1);
    describeinfoform(infoform);
    // The windows know nothing of each other: "info" opens the help window,
    // and leaving it returns to the main window.
    Form1.setinfoform(&infoform);
    QObject::connect(&Form1, &TForm1::inforequested, &infoform, &Tinfoform::open);
    QObject::connect(&infoform, &Tinfoform::hidden, &Form1, &TForm1::returnfrominfo);
    new Tmaximiserefusal(&Form1);
    new Tmaximiserefusal(&infoform);
    guardwindows(Form1, infoform);
    seticonafterfirstpaint(Form1);
    Form1.show();
    Form1.activateWindow();
}

} // namespace quotra
