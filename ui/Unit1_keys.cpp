// The main window's key preview.

#include "ui/Unit1.h"

#include "ui/errorreport.h"
#include "ui/inputedit.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace quotra {

namespace {

// The character a key press types, or 0 for navigation and editing keys, which
// are not typed characters: Tab, Shift+Tab, Delete, the arrows, Home, End.
// Ctrl+letter types its control character (Ctrl+V is 22) whatever text the
// platform attaches; a character beyond 8 bits becomes '?'. Enter, Backspace
// and Esc type their control characters even where the platform attaches no
// text to them (a browser does not).
char typedcharacter(const QKeyEvent *event)
{
    const int key = event->key();
    if ((event->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<char>(key - Qt::Key_A + 1);
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete)
        return 0;
    const QString text = event->text();
    if (text.isEmpty()) {
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return '\r';
        case Qt::Key_Backspace:
            return '\b';
        case Qt::Key_Escape:
            return '\x1b';
        default:
            return 0;
        }
    }
    const char16_t unicode = text.front().unicode();
    return unicode <= 0xff ? static_cast<char>(unicode) : '?';
}

} // namespace

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType())
        return keypreview(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::InputMethod && watched->isWidgetType())
        return inputmethodpreview(static_cast<QWidget *>(watched), static_cast<QInputMethodEvent *>(event));
    // A double click selects the field's whole number: Qt would select a word,
    // which stops at the minus sign, and a copy of "-1" would carry "1". The
    // release that follows makes the selection the X11 primary selection.
    if (event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (auto *field = qobject_cast<QLineEdit *>(watched)) {
            field->selectAll();
            return true;
        }
    }
    // Qt animates a mnemonic's click and delivers it 100 ms later, by when the
    // user may have moved on (opened the information window, say). The press
    // takes effect at once instead, and still leaves the focus where it was.
    if (event->type() == QEvent::Shortcut && watched->isWidgetType() && isbutton(controlof(static_cast<QWidget *>(watched)))) {
        static_cast<QAbstractButton *>(watched)->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Returns true when the key is used up here and the control must not see it.
bool TForm1::keypreview(QWidget *target, QKeyEvent *event)
{
    const bool inputfield = isinputfield(controlof(target));
    // Alt with a key is a mnemonic (Qt delivers matching ones as shortcuts before
    // this), never a typed character: it must not reach an input field.
    if (event->modifiers() & Qt::AltModifier)
        return inputfield;

    const char key = typedcharacter(event);
    if (key == 0)
        return false;
    Tmainactions::Tkeystep step;
    runguarded([&] { step = actions_->keypreview(key); });
    // Qt's push buttons outside a dialog ignore Enter and plain mnemonic
    // letters; the click is the button's own, as a mouse's would be.
    if (step.press != Tcontrol::none)
        static_cast<QAbstractButton *>(widgetof(step.press))->click();
    return step.swallowed;
}

// The input fields take no input method (Tinputedit), so the window system
// sends them keys alone, which the key preview sees. Should text composed by an
// input method reach a field all the same, it gets in only as a single
// character the key filter would take from the keyboard; anything else leaves
// the field as it was, without a half-composed text on display.
bool TForm1::inputmethodpreview(QWidget *target, QInputMethodEvent *event)
{
    if (!isinputfield(controlof(target)) || clearingcomposition_)
        return false;
    const QString commit = event->commitString();
    if (event->preeditString().isEmpty() && commit.size() == 1) {
        const char16_t unicode = commit.front().unicode();
        char key = unicode <= 0xff ? static_cast<char>(unicode) : '?';
        runguarded([&] { actions_->FormKeyPress(key); });
        if (key != 0)
            return false;
    }
    QInputMethodEvent nothing;
    clearingcomposition_ = true;
    QCoreApplication::sendEvent(target, &nothing);
    clearingcomposition_ = false;
    return true;
}

} // namespace quotra
