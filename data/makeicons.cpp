// Writes the icon's PNG sizes for installing: makeicons FOLDER
// (FOLDER/<size>x<size>/apps/org.quotra.Quotra.png, the hicolor theme's layout).

#include "desktop/quotraicon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeicons FOLDER\n");
        return 2;
    }
    // Has to precede QGuiApplication, which picks its platform plugin when constructed; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        // One arg(size) fills both %2 marks: 16 gives FOLDER/16x16/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        // mkpath also succeeds on an existing folder, so a second run overwrites. The first
        // failure stops the loop, leaving the smaller sizes written.
        if (!QDir().mkpath(folder) || !quotra::painticon(size).save(folder + "/org.quotra.Quotra.png")) {
            std::fprintf(stderr, "makeicons: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
