#include "ui/errorreport.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

namespace quotra {

QString errorreporttext(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString programtitle(const QString &programfile)
{
    const QString name = QFileInfo(programfile).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

void showerrorreport(const QString &message)
{
    QPointer<QWidget> window = QApplication::activeWindow();
    QPointer<QWidget> focus = window ? window->focusWidget() : nullptr;

    QMessageBox box(QMessageBox::Critical, programtitle(QCoreApplication::applicationFilePath()), errorreporttext(message),
                    QMessageBox::Ok, window);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    // Without a window manager nothing hands the activation back, so do it here.
    if (window) {
        window->activateWindow();
        if (focus)
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

} // namespace quotra
