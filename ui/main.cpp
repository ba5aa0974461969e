#include "ui/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quotra::nameapplication();
    quotra::Tprogramwindows program;
    return app.exec();
}
