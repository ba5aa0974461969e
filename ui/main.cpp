#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/errorreport.h"
#include "ui/fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(quotra::programtitle(QCoreApplication::applicationFilePath()));
    quotra::installfontsubstitutes();

    quotra::TForm1 Form1;
    quotra::Tinfoform infoform(&Form1);
    Form1.setinfoform(&infoform);
    Form1.show();
    Form1.activateWindow();
    return app.exec();
}
