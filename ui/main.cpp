/*
 * Starts the program, unless the command line already yields an exit code.
 */
#include "ui/commandline.h"
#include "ui/fonts.h"
#include "ui/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const auto answered = quotra::answercommandline(argc, argv))
        return *answered;
    const auto app = quotra::openapplication(argc, argv);
    quotra::nameapplication();
    quotra::reportmissingfonts();
    // Declared after app, so the windows are destroyed before it.
    quotra::Tprogramwindows program;
    return app->exec();
}
