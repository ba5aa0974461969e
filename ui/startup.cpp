#include "ui/startup.h"

#include "ui/errorreport.h"
#include "ui/fonts.h"

#include <QCoreApplication>

namespace quotra {

Tprogramwindows::Tprogramwindows()
{
    Form1.setinfoform(&infoform);
    Form1.show();
    Form1.activateWindow();
}

void nameapplication()
{
    QCoreApplication::setApplicationName(programtitle(QCoreApplication::applicationFilePath()));
    installfontsubstitutes();
}

} // namespace quotra
