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

// The key press as the key rules read it (interaction/keys.h). Qt names the
// letter keys by the layout's letters.
Tkeypress keypressof(const QKeyEvent *event)
{
    Tkeypress press;
    const int key = event->key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press.named = Tnamedkey::enter;
        break;
    case Qt::Key_Backspace:
        press.named = Tnamedkey::backspace;
        break;
    case Qt::Key_Escape:
        press.named = Tnamedkey::escape;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        press.named = Tnamedkey::tab;
        break;
    case Qt::Key_Delete:
        press.named = Tnamedkey::del;
        break;
    default:
        break;
    }
    const QString text = event->text();
    if (!text.isEmpty())
        press.character = text.toUcs4().value(0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        press.letter = static_cast<char>(key - Qt::Key_A + 'a');
    press.ctrl = event->modifiers() & Qt::ControlModifier;
    press.alt = event->modifiers() & Qt::AltModifier;
    return press;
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
// Qt delivers the mnemonics it matches as shortcuts before this.
bool TForm1::keypreview(QWidget *, QKeyEvent *event)
{
    Tmainactions::Tkeystep step;
    runguarded([&] { step = actions_->keypreview(keypressof(event)); });
    // Qt's push buttons outside a dialog ignore Enter and plain mnemonic
    // letters; the click is the button's own, as a mouse's would be.
    if (step.press != Tcontrol::none)
        static_cast<QAbstractButton *>(widgetof(step.press))->click();
    return step.swallowed;
}

// The input fields take no input method (Tinputedit), so the window system
// sends them keys alone, which the key preview sees. Should text composed by an
// input method reach a field all the same, its commit gets in as the same
// characters typed one by one would (Tmainactions::arrivingtext); a
// half-composed text is never put on display.
bool TForm1::inputmethodpreview(QWidget *target, QInputMethodEvent *event)
{
    const Tcontrol field = controlof(target);
    if (!isinputfield(field) || clearingcomposition_)
        return false;
    const std::string commit = event->commitString().toStdString();
    std::string arrived;
    if (event->preeditString().isEmpty() && !commit.empty()) {
        const auto *edit = static_cast<const QLineEdit *>(target);
        const QString text = edit->text();
        const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        const int end = edit->hasSelectedText() ? edit->selectionEnd() : start;
        runguarded([&] {
            arrived = actions_->arrivingtext(field, text.left(start).toStdString(), text.mid(end).toStdString(), commit);
        });
        if (arrived == commit && event->replacementLength() == 0)
            return false;
    }
    // The event again, with what gets in alone and no composition.
    QInputMethodEvent filtered;
    filtered.setCommitString(QString::fromStdString(arrived));
    clearingcomposition_ = true;
    QCoreApplication::sendEvent(target, &filtered);
    clearingcomposition_ = false;
    return true;
}

} // namespace quotra
