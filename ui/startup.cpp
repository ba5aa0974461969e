#include "ui/startup.h"

#include "ui/accessibility.h"
#include "ui/errorreport.h"
#include "ui/fonts.h"
#include "ui/quotraicon.h"

#include <QGuiApplication>

namespace quotra {

Tprogramwindows::Tprogramwindows()
{
    describecontrols(Form1);
    describecontrols(infoform);
    Form1.setinfoform(&infoform);
    Form1.show();
    Form1.activateWindow();
}

void nameapplication()
{
    QCoreApplication::setApplicationName(programtitle(QCoreApplication::applicationFilePath()));
    QGuiApplication::setWindowIcon(quotraicon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quotra.Quotra"));
    installfontsubstitutes();
}

} // namespace quotra
