// The browser's side of start-up: the design's fonts, which travel inside the
// program, Fusion's light look, error boxes that do not wait in a loop of
// their own, and the page told what the windows say.

#include "desktop/platform.h"

#include "desktop/groupboxstyle.h"
#include "desktop/web/page.h"
#include "ui/errorreport.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>

namespace quotra {

namespace {

bool fontsloaded = false;

} // namespace

// A page cannot block inside an event until a box is answered, as a desktop
// program does (that would need the whole program rewritten by asyncify, 43 %
// more to download); the box is modal without it.
void preparebeforeqt()
{
    seterrorboxeswait(false);
}

// A browser lends a page none of its fonts: the Liberation fonts, with the
// metrics of the design's fonts, are resources of the program itself.
void installfontsubstitutes()
{
    fontsloaded = true;
    for (const char *file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                             ":/fonts/LiberationSans-BoldItalic.ttf", ":/fonts/LiberationSerif-Regular.ttf"})
        fontsloaded = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 && fontsloaded;
    QFont::insertSubstitution(sansseriffamily(), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(seriffamily(), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(bannerfamily(), QStringLiteral("Liberation Sans"));
}

void reportmissingfonts()
{
    if (!fontsloaded)
        std::fputs("quotra: the program's own fonts did not load; the windows are drawn with Qt's DejaVu Sans\n", stderr);
}

// Fusion, with its group-box frame drawn by code (Fusion's own is a picture
// stretched over the boxes, the slowest part of the first frame in a
// browser), and the light palette the windows' colours were chosen for,
// whatever the browser's colour scheme.
void installplatformlook()
{
    QApplication::setStyle(new Tgroupboxstyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

// The browser's console shows standard output and standard error as they are.
void opencommandlineoutput() {}

// The page's regions for screen readers hear what the main window says.
void guardwindows(QWidget &mainwindow, Tinfoform &)
{
    new Tpage(&mainwindow);
}

} // namespace quotra
