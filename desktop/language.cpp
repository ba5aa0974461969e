#include "desktop/language.h"

#include "desktop/platform.h"
#include "interaction/language.h"
#include "po/catalogues.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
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
}

void applylanguagelook()
{
    installfontsubstitutes();
    // The windows are a fixed design: the program mirrors it itself for a
    // language that reads from right to left (Qt would mirror only the parts
    // it lays out), and -reverse, which would mirror only those, is ignored.
    QGuiApplication::setLayoutDirection(currentlanguage().righttoleft ? Qt::RightToLeft : Qt::LeftToRight);
}

void translateqt(QApplication &app)
{
    const Tlanguage &language = currentlanguage();
    if (language.code == "en")
        return;
    auto *qt = new QTranslator(&app);
    const QString name = QStringLiteral("qtbase_") + QString::fromUtf8(language.code.data(), static_cast<qsizetype>(language.code.size()));
    if (qt->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    else
        delete qt;
}

} // namespace quotra
