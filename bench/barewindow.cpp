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
    auto *field = new QLineEdit;
    layout->addWidget(field);
    layout->addWidget(new QPushButton(QStringLiteral("button")));
    window.show();
    // Active with the focus in its field, as Quotra starts, so that both idle
    // with a blinking text cursor.
    window.activateWindow();
    field->setFocus();
    return app.exec();
}
