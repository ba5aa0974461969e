#include "ui/Unit2.h"

#include "interaction/colour.h"
#include "interaction/infotext.h"
#include "interaction/version.h"
#include "ui/accessibility.h"
#include "ui/designparts.h"
#include "ui/fonts.h"
#include "ui/frameplacement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <QWindow>

#include <algorithm>

namespace quotra {

QStringList infotext()
{
    return QString::fromStdString(quotra::infotext(quotrarelease, "Qt 6 Widgets")).split(QLatin1Char('\n'));
}

Tinfoform::Tinfoform(QWidget *mainwindow) : mainwindow_(mainwindow)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("infoform"));
    setWindowTitle(captionof(*designof("infoform")));
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(windowfont());

    installEventFilter(this);
}

void Tinfoform::open()
{
    const bool first = !placed_;
    if (first) {
        placed_ = true;
        resize(qsize(designof("infoform")->rect));
        move(firstplace());
        createMemo1();
    }
    // The main window is its transient parent: the window system keeps it above
    // the main window and does not hand the main window the keyboard while it
    // is open.
    if (!windowHandle())
        create();
    windowHandle()->setTransientParent(mainwindow_->windowHandle());
    show();
    raise();
    activateWindow();
    Memo1->setFocus(Qt::OtherFocusReason);
    if (first)
        placebyframe(this, [this] { fitframe(); });
}

// 480 x 477 and the first place are the outer window's, frame included, fitted
// again whenever the window manager's frame turns up or changes until the
// window is first hidden.
void Tinfoform::fitframe()
{
    const QRect outer = outerframe(this);
    const QSize frame = outer.size() - size();
    const QSize outside = qsize(designof("infoform")->rect);
    if (!frame.isNull() && outer.size() != outside)
        resize(outside - frame);
    const QPoint place = firstplace();
    if (outerframe(this).topLeft() != place)
        moveframe(this, place);
}

// (200, 65) of the screen that holds the main window, moved left or up where
// that screen's free area is too small: up until the whole window is on it
// where it can be (a small screen, or a large one at a high scale, as 192 dots
// per inch make of 1280 x 1024), and otherwise so far that the whole title bar,
// its close box at the right end included, stays on it.
QPoint Tinfoform::firstplace() const
{
    const QScreen *screen = mainwindow_->screen() ? mainwindow_->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QRect outer = outerframe(this);
    const int titlebar = std::max(1, clientarea(this).top() - outer.top());
    const QPoint wanted = screen->geometry().topLeft() + QPoint(200, 65);
    return {std::max(area.left(), std::min(wanted.x(), area.right() + 1 - outer.width())),
            std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - (outer.height() <= area.height() ? outer.height() : titlebar)))};
}

// The text control is made at the first opening, with its text and font: the
// program's start does not wait for what only the help window shows.
void Tinfoform::createMemo1()
{
    Memo1 = new QPlainTextEdit(this);
    placepart(Memo1, *designof("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    // Each line in the window's direction: in a right-to-left language a line
    // that starts with a name ("Quotra, ...") reads from the right too, and
    // the lines stand at the right edge.
    QTextOption option = Memo1->document()->defaultTextOption();
    option.setTextDirection(layoutDirection());
    if (isRightToLeft())
        option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    Memo1->document()->setDefaultTextOption(option);

    Memo1->installEventFilter(this);
    describehelptext(*Memo1);
    Memo1->setPlainText(infotext().join(QLatin1Char('\n')));
}

// The window's key preview: Esc hides it; every other key goes to the text.
bool Tinfoform::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Only a hide the program asks for (Esc, the close box) ends the visit. A
// spontaneous one comes from the window system, when the desktop minimises the
// program, say: the window comes back with it, and the main window must not be
// reset behind it.
void Tinfoform::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}

// Leaving the window ends the main window's modality; then the program hands
// the activation to the main window itself, since nothing else may.
void Tinfoform::FormHide()
{
    emit hidden();
}

void Tinfoform::windowlost()
{
    // Hidden first, on the way every visit ends, so that the main window is
    // no longer blocked; then Qt lets go of the native window that is gone.
    hide();
    destroy();
}

// A close request only hides the window; it lives as long as the program.
void Tinfoform::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
}

} // namespace quotra
