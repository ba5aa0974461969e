#include "ui/startup.h"

#include "ui/accessibility.h"
#include "ui/errorreport.h"
#include "ui/fonts.h"
#include "ui/groupboxstyle.h"
#include "ui/maximiserefusal.h"
#include "ui/quotraicon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <memory>

namespace quotra {

namespace {

// The window icon is for the window manager's title bar and task list, not
// part of the window's first picture; painting it (in four sizes, for X11)
// waits until that picture is drawn.
class Ticonafterfirstpaint : public QObject {
public:
    explicit Ticonafterfirstpaint(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QGuiApplication::setWindowIcon(quotraicon());
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

Tprogramwindows::Tprogramwindows()
{
    describecontrols(Form1);
    describecontrols(infoform);
    Form1.setinfoform(&infoform);
    new Tmaximiserefusal(&Form1);
    new Tmaximiserefusal(&infoform);
    new Ticonafterfirstpaint(&Form1);
    Form1.show();
    Form1.activateWindow();
}

void nameapplication()
{
    QCoreApplication::setApplicationName(programtitle(QCoreApplication::applicationFilePath()));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quotra.Quotra"));
    installfontsubstitutes();
    QApplication::setStyle(new Tgroupboxstyle);
    // The windows' own font is the program's default, so that a control that
    // lays out text before it gets its font (a line edit does, as it is made)
    // loads no font the windows never show. Message boxes and menus keep the
    // desktop's font. (After the style, and the class fonts second: setting
    // the style or the default font drops them.)
    const QFont desktop = QApplication::font();
    QApplication::setFont(windowfont());
    QApplication::setFont(desktop, "QMessageBox");
    QApplication::setFont(desktop, "QMenu");
    keepdesignedpalette();
}

void keepdesignedpalette()
{
    // The windows' text colours (black fields, blue, red, maroon) were chosen for
    // light faces and white fields. A dark desktop palette would put them on dark
    // backgrounds, unreadable, so the light palette of the design is used
    // whatever the desktop's theme says.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    if (fusion)
        QApplication::setPalette(fusion->standardPalette());
}

} // namespace quotra
