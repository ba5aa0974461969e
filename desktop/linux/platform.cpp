// Linux's side of start-up: the session bus before Qt starts, and the X11
// guard of the main window. Its fonts are in fontsetup.cpp.

#include "desktop/platform.h"

#include "desktop/linux/sessionbus.h"
#include "desktop/linux/x11windowloss.h"

namespace quotra {

void preparebeforeqt()
{
    disableautolaunchedbus();
}

void guardmainwindow(QWidget &mainwindow)
{
    new Tx11windowloss(&mainwindow);
}

} // namespace quotra
