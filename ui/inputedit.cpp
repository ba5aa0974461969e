#include "ui/inputedit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include <algorithm>

namespace quotra {

namespace {

// Whether a surrogate pair is split at `at` (between a high and a low half).
bool splitspair(QStringView s, qsizetype at)
{
    return at > 0 && at < s.size() && s[at - 1].isHighSurrogate() && s[at].isLowSurrogate();
}

// Characters as the user counts them: a surrogate pair (an emoji, say) is one.
qsizetype characters(QStringView s)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i, ++n) {
        if (splitspair(s, i + 1))
            ++i;
    }
    return n;
}

// The length in code units of the first `count` characters of `s`.
qsizetype unitsof(QStringView s, qsizetype count)
{
    qsizetype i = 0;
    for (; i < s.size() && count > 0; ++i, --count) {
        if (splitspair(s, i + 1))
            ++i;
    }
    return i;
}

} // namespace

QValidator::State Tlengthlimit::validate(QString &input, int &pos) const
{
    if (bypassed_)
        return Acceptable;
    const qsizetype length = characters(input);
    if (length <= limit_ || length <= characters(before_))
        return Acceptable;

    // One edit replaces a single run of the old text by a run of new text: find
    // it between the common prefix and suffix, never inside a character, and
    // keep only as many whole characters of it as fit.
    const qsizetype shorter = std::min(input.size(), before_.size());
    qsizetype prefix = 0;
    while (prefix < shorter && input[prefix] == before_[prefix])
        ++prefix;
    if (splitspair(input, prefix))
        --prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && input[input.size() - 1 - suffix] == before_[before_.size() - 1 - suffix])
        ++suffix;
    if (splitspair(input, input.size() - suffix))
        --suffix;
    const QStringView inserted = QStringView(input).mid(prefix, input.size() - prefix - suffix);
    const qsizetype kept = characters(QStringView(input).left(prefix)) + characters(QStringView(input).right(suffix));
    const qsizetype room = unitsof(inserted, std::max<qsizetype>(0, limit_ - kept));
    input = input.left(prefix + room) + input.right(suffix);
    pos = static_cast<int>(prefix + room);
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
    // window must hear of real changes only.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        limit_->settextbefore(text);
        if (text == last_)
            return;
        last_ = text;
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
