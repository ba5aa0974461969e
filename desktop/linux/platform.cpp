// Linux's side of start-up: the session bus before Qt starts, Fusion's look,
// and the X11 guards of the windows. Its fonts are in fontsetup.cpp.

#include "desktop/platform.h"

#include "desktop/groupboxstyle.h"
#include "desktop/linux/sessionbus.h"
#include "desktop/linux/x11framewatch.h"
#include "desktop/linux/x11windowloss.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <memory>

namespace quotra {

void preparebeforeqt()
{
    disableautolaunchedbus();
}

void installplatformlook(bool morecontrast)
{
    if (morecontrast)
        QApplication::setStyle(new Tcontraststyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    else
        QApplication::setStyle(new Tgroupboxstyle);
    // The windows' text colours (black fields, blue, red, maroon) were chosen for
    // light faces and white fields. A dark desktop palette would put them on dark
    // backgrounds, unreadable, so the light palette of the design is used
    // whatever the desktop's theme says.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    if (fusion)
        QApplication::setPalette(fusion->standardPalette());
}

// A terminal's output reaches a Linux program as it is.
void opencommandlineoutput() {}

void writecommandline(std::FILE *out, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), out);
}

QString qttranslationsfolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// X11's window managers let a window keep its size; a Wayland session does not.
bool maximisedwindowstakethegivensize()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void guardwindows(QWidget &mainwindow, Tinfoform &infoform)
{
    new Tx11windowloss(&mainwindow, [] { QCoreApplication::quit(); }); // as closing it does
    new Tx11windowloss(&infoform, [&infoform] { infoform.windowlost(); });
    new Tx11framewatch(&mainwindow);
}

} // namespace quotra
