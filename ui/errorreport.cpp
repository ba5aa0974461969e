#include "ui/errorreport.h"

#include "ui/activationguard.h"
#include "ui/standins.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QStringDecoder>

namespace quotra {

QString errorreporttext(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

namespace {

// Whether `text` holds a character that can turn the left-to-right sentence
// around it: a strong right-to-left letter. (Direction marks, embeddings,
// overrides and isolates never reach it: they are shown by their names.)
bool canturnsentence(QStringView text)
{
    for (const char32_t u : text.toUcs4()) {
        const QChar::Direction direction = QChar::direction(u);
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return true;
    }
    return false;
}

} // namespace

QString conversionreporttext(const Tconversionerror &error)
{
    // A byte-order mark that starts the text is the user's too: Qt's decoder
    // would drop it.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder(QByteArrayView(error.input().data(), static_cast<qsizetype>(error.input().size())));
    QString shown;
    for (const char32_t u : text.toUcs4()) {
        const QString standin = visiblestandin(u);
        shown += standin.isEmpty() ? QString::fromUcs4(&u, 1) : standin;
    }
    if (canturnsentence(shown))
        shown = QChar(0x2068) + shown + QChar(0x2069); // first strong isolate .. pop directional isolate
    return QString::fromStdString(Tconversionerror::messagefor(shown.toStdString()));
}

QString programtitle(const QString &programfile)
{
    const QString name = QFileInfo(programfile).baseName();
    return name.left(1) + name.mid(1).toLower();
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

    auto *box = new QMessageBox(QMessageBox::Critical, programtitle(QCoreApplication::applicationFilePath()),
                                errorreporttext(message), QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText); // a pasted "<b>1</b>" is text, not markup
    box->setWindowModality(Qt::ApplicationModal);
    box->exec();
    returnfrombox(window, focus);
}

} // namespace quotra
