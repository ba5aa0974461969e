#include "ui/inputedit.h"

#include "interaction/keys.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>


namespace quotra {

QValidator::State Tlengthlimit::validate(QString &input, int &pos) const
{
    if (bypassed_)
        return Acceptable;
    const std::string after = input.toStdString();
    std::size_t kept = 0;
    const std::string limited = limitededit(before_.toStdString(), after, static_cast<std::size_t>(limit_), kept);
    if (limited.size() == after.size())
        return Acceptable;
    input = QString::fromStdString(limited);
    pos = static_cast<int>(QString::fromUtf8(limited.data(), static_cast<qsizetype>(kept)).size());
    return Acceptable;
}

Tinputedit::Tinputedit(int limit, QWidget *parent) : QLineEdit(parent), limit_(new Tlengthlimit(limit, this))
{
    setValidator(limit_);
    // What the field takes is digits and a leading minus, which every keyboard
    // types as plain keys. An input method (dead keys, the compose key, IBus,
    // Fcitx) would hand the field composed text that no key press carries,
    // past the window's key filter; without one, the dead key is a key like any
    // other, and the filter sees each character the user types.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Qt may announce a text again when the limit puts the old text back; the
    // window's actions count real changes only (Tmainactions::textchanged).
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        limit_->settextbefore(text);
        emit changed();
    });
}

void Tinputedit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    for (QAction *action : menu->actions())
        action->setText(action->text().section(QLatin1Char('\t'), 0, 0));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void Tinputedit::settextfromcode(const QString &text)
{
    limit_->setbypassed(true);
    setText(text);
    limit_->setbypassed(false);
}

} // namespace quotra
