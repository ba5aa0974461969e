#include "ui/startup.h"

#include "ui/accessibility.h"
#include "ui/errorreport.h"
#include "ui/fonts.h"
#include "ui/groupboxstyle.h"
#include "ui/maximiserefusal.h"
#include "ui/quotraicon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace quotra {

Tprogramwindows::Tprogramwindows()
{
    describecontrols(Form1);
    describecontrols(infoform);
    Form1.setinfoform(&infoform);
    new Tmaximiserefusal(&Form1);
    new Tmaximiserefusal(&infoform);
    Form1.show();
    Form1.activateWindow();
}

void nameapplication()
{
    QCoreApplication::setApplicationName(programtitle(QCoreApplication::applicationFilePath()));
    QGuiApplication::setWindowIcon(quotraicon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quotra.Quotra"));
    installfontsubstitutes();
    QApplication::setStyle(new Tgroupboxstyle);
    keepdesignedpalette();
}

void keepdesignedpalette()
{
    // The windows' text colours (black fields, blue, red, maroon) were chosen for
    // light faces and white fields. A dark desktop palette would put them on dark
    // backgrounds, unreadable, so the light palette of the design is used
    // whatever the desktop's theme says.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    if (fusion)
        QApplication::setPalette(fusion->standardPalette());
}

} // namespace quotra
