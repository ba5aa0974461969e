/*
 * Settles the language and command line before the QApplication exists, then sets up the look, the
 * windows and the event loop.
 */
#include "desktop/commandline.h"
#include "desktop/language.h"
#include "desktop/platform.h"
#include "desktop/startup.h"

#include <QApplication>

// Quotra's start-up, top to bottom; desktop/startup.h has the map.
int main(int argc, char *argv[])
{
    quotra::speakuserslanguage();
    if (const auto answered = quotra::answercommandline(argc, argv))
        return *answered;
    quotra::preparebeforeqt();
    const auto app = quotra::openapplication(argc, argv);
    quotra::nameapplication();
    quotra::applywindowdesign();
    quotra::reportmissingfonts();
    // Declared after app, so the windows are destroyed before the QApplication they need.
    quotra::Tprogramwindows program;
    return app->exec();
}
