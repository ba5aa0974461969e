// Windows' side of start-up: the console a command line is answered on, the
// fonts the design names, and Windows' own style.

#include "desktop/platform.h"

#include "interaction/language.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStyle>

#include <cstdio>
#include <io.h>
#include <string_view>

#include <windows.h>

namespace quotra {

// The installer and the uninstaller look for this mutex: while it exists they
// change nothing, since a running program's file cannot be replaced or
// removed. The process holds it until it ends, and Windows lets go of it then.
void preparebeforeqt()
{
    CreateMutexW(nullptr, FALSE, QUOTRA_MUTEX_NAME);
}

void opencommandlineoutput()
{
    // A program of the GUI subsystem has no console. Started from one (cmd,
    // PowerShell), it writes to that console; started from Explorer or the
    // Start menu there is none, and its output goes nowhere.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE *ignored = nullptr;
        freopen_s(&ignored, "CONOUT$", "w", stdout);
        freopen_s(&ignored, "CONOUT$", "w", stderr);
    }
}

// A console shows its own characters written as such; bytes in the ANSI code
// page would show in the console's OEM one (a German "ö" as "÷"), and
// Chinese beside a Western code page not at all. A pipe or a file gets the
// ANSI code page, as Windows' own tools write.
void writecommandline(std::FILE *out, const QString &text)
{
    std::fflush(out);
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(out)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        DWORD written = 0;
        WriteConsoleW(handle, reinterpret_cast<const wchar_t *>(text.utf16()), static_cast<DWORD>(text.size()), &written,
                      nullptr);
        return;
    }
    std::fputs(text.toLocal8Bit().constData(), out);
}

// Windows has the design's fonts under their TrueType names: "MS Sans Serif"
// and "MS Serif" are bitmap fonts there, which do not scale to the sizes the
// windows use. Where those are missing too (Wine has none of them), the
// metric-compatible Liberation fonts stand in. The Chinese, Japanese and
// Arabic letters come from Windows' own fonts for them, in each language's
// forms.
void installfontsubstitutes()
{
    QStringList sansserif{QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans")};
    QStringList serif{QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")};
    const std::string_view language = currentlanguage().code;
    if (language == "zh_CN") {
        sansserif << QStringLiteral("Microsoft YaHei UI") << QStringLiteral("SimSun");
        serif << QStringLiteral("SimSun");
    } else if (language == "ja") {
        sansserif << QStringLiteral("Yu Gothic UI") << QStringLiteral("Meiryo UI") << QStringLiteral("MS UI Gothic");
        serif << QStringLiteral("Yu Mincho") << QStringLiteral("MS Mincho");
    } else if (language == "ar") {
        // Times New Roman has the Arabic letters itself.
        sansserif << QStringLiteral("Segoe UI") << QStringLiteral("Tahoma");
    }
    // The Western fonts come first, and lack those letters.
    setfontmerging(language == "zh_CN" || language == "ja" || language == "ar");
    for (const QString &family : {sansseriffamily(), seriffamily(), bannerfamily()})
        QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(sansseriffamily(), sansserif);
    QFont::insertSubstitutions(seriffamily(), serif);
    QFont::insertSubstitutions(bannerfamily(), {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
}

QString qttranslationsfolder()
{
    return QStringLiteral(":/qttranslations");
}

void reportmissingfonts()
{
    for (const QString &family : {sansseriffamily(), seriffamily(), bannerfamily()}) {
        if (installedfamily(family) == family && !QFontDatabase::families().contains(family, Qt::CaseInsensitive))
            std::fprintf(stderr, "quotra: no font for %s is installed (%s); the windows are drawn with another one\n",
                         family.toLocal8Bit().constData(), QFont::substitutes(family).join(QLatin1String(", ")).toLocal8Bit().constData());
    }
}

// Windows' own style draws the standard controls as Windows users know them;
// its standard palette is the light one the design's colours were chosen for.
bool desktopasksformorecontrast()
{
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof setting;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) &&
           (setting.dwFlags & HCF_HIGHCONTRASTON);
}

// The frames are Windows' own style's, as the system's theme draws them, more
// contrast or not; the texts take their stronger shades (ui/textcolour).
void installplatformlook(bool)
{
    QApplication::setPalette(QApplication::style()->standardPalette());
}

// Windows sends a close request when a window is closed from outside, which
// Qt handles, and a window's frame is known as soon as it is shown.
void guardwindows(QWidget &, Tinfoform &) {}

// Windows keeps a maximised window of fixed size at its own size.
bool maximisedwindowstakethegivensize()
{
    return false;
}

} // namespace quotra
