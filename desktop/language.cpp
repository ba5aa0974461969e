#include "desktop/language.h"

#include "desktop/platform.h"
#include "interaction/language.h"
#include "po/catalogues.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace quotra {

void speakuserslanguage()
{
    std::vector<std::string> wanted;
    for (const QString &tag : QLocale::system().uiLanguages())
        wanted.push_back(tag.toStdString());
    const Tlanguage &language = chooselanguage(wanted);
    try {
        setlanguage(language, Tcatalogue::parse(cataloguetext(language.code)));
    } catch (const Tcatalogueerror &e) {
        // The catalogues are checked as they are built; should one be
        // broken all the same, the program speaks English rather than not start.
        std::fprintf(stderr, "quotra: the %s catalogue cannot be read (%s); speaking English\n",
                     std::string(language.code).c_str(), e.what());
        setlanguage(languages[0]);
    }
    // The language Qt tells assistive technology the texts are in, so that
    // a screen reader speaks them with its voice for that language.
    const std::string_view tag = currentlanguage().tag;
    QLocale::setDefault(QLocale(QString::fromLatin1(tag.data(), static_cast<qsizetype>(tag.size()))));
}

namespace {

void translateqt()
{
    // One translator at a time, in place of the one for a language before.
    static QTranslator *installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    const std::string_view code = currentlanguage().code;
    if (code == "en")
        return;
    auto translator = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qtbase_") + QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
    if (translator->load(name, qttranslationsfolder()) && QCoreApplication::installTranslator(translator.get()))
        installed = translator.release();
}

} // namespace

void applylanguagelook()
{
    translateqt();
    installfontsubstitutes();
    // The windows are a fixed design: the program mirrors it itself for a
    // language that reads from right to left (Qt would mirror only the parts
    // it lays out), and -reverse, which would mirror only those, is ignored.
    QGuiApplication::setLayoutDirection(currentlanguage().righttoleft ? Qt::RightToLeft : Qt::LeftToRight);
}


} // namespace quotra
