#include "ui/errorreport.h"

#include "ui/activationguard.h"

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

namespace {

// Whether `text` holds a character that can turn the left-to-right sentence
// around it: a strong right-to-left letter, a direction mark, or an explicit
// embedding, override or isolate (or their end).
bool canturnsentence(QStringView text)
{
    for (const char32_t u : text.toUcs4()) {
        switch (QChar::direction(u)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            if (u == 0x200e) // the left-to-right mark, a strong letter of no width
                return true;
        }
    }
    return false;
}

} // namespace

QString conversionreporttext(const Tconversionerror &error)
{
    const QString text = QString::fromStdString(error.input());
    const bool isolated = canturnsentence(text);
    QString shown;
    shown.reserve(text.size() + 2);
    if (isolated)
        shown += QChar(0x2068); // first strong isolate
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20)
            shown += QChar(char16_t(0x2400 + u)); // the control pictures: NUL is U+2400
        else if (u == 0x7f)
            shown += QChar(char16_t(0x2421));
        else if (u >= 0x80 && u < 0xa0)
            shown += QChar(QChar::ReplacementCharacter); // C1 controls have no pictures
        else
            shown += c;
    }
    if (isolated)
        shown += QChar(0x2069); // pop directional isolate
    return QString::fromStdString(Tconversionerror::messagefor(shown.toStdString()));
}

QString programtitle(const QString &programfile)
{
    const QString name = QFileInfo(programfile).baseName();
    return name.left(1) + name.mid(1).toLower();
}

void showerrorreport(const QString &message)
{
    QPointer<QWidget> window = QApplication::activeWindow();
    QPointer<QWidget> focus = window ? window->focusWidget() : nullptr;

    QMessageBox box(QMessageBox::Critical, programtitle(QCoreApplication::applicationFilePath()), errorreporttext(message),
                    QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText); // a pasted "<b>1</b>" is text, not markup
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    // Without a window manager nothing hands the activation back, so do it here.
    if (!window)
        return;
    window->activateWindow();
    if (focus)
        focus->setFocus(Qt::ActiveWindowFocusReason);

    holdactivation(window);
}

} // namespace quotra
