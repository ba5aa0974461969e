// The floor of the program's start-up: a bare Qt Widgets window with one field
// and one button, started and measured from outside exactly as Quotra is.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QPushButton(QStringLiteral("button")));
    window.show();
    return app.exec();
}
