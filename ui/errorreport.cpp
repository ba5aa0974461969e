#include "ui/errorreport.h"

#include "ui/activationguard.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace quotra {

QString programtitle()
{
    return QString::fromStdString(programtitle(QCoreApplication::applicationFilePath().toStdString()));
}

namespace {

// Without a window manager nothing hands the activation back after a box, so
// it is done here.
void returnfrombox(QWidget *window, QWidget *focus)
{
    if (!window)
        return;
    window->activateWindow();
    if (focus)
        focus->setFocus(Qt::ActiveWindowFocusReason);
    holdactivation(window);
}

} // namespace

void showerrorreport(const QString &message)
{
    QPointer<QWidget> window = QApplication::activeWindow();
    QPointer<QWidget> focus = window ? window->focusWidget() : nullptr;

    auto *box = new QMessageBox(QMessageBox::Critical, programtitle(),
                                QString::fromStdString(errorreporttext(message.toStdString())), QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText); // a pasted "<b>1</b>" is text, not markup
    box->setWindowModality(Qt::ApplicationModal);
    box->exec();
    returnfrombox(window, focus);
}

} // namespace quotra
