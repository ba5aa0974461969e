// Linux's side of start-up: the session bus before Qt starts, Fusion's look,
// and the X11 guard of the main window. Its fonts are in fontsetup.cpp.

#include "desktop/platform.h"

#include "desktop/linux/groupboxstyle.h"
#include "desktop/linux/sessionbus.h"
#include "desktop/linux/x11windowloss.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace quotra {

void preparebeforeqt()
{
    disableautolaunchedbus();
}

void installplatformlook()
{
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

void guardmainwindow(QWidget &mainwindow)
{
    new Tx11windowloss(&mainwindow);
}

} // namespace quotra
