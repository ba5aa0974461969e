#include "ui/inputedit.h"

#include <algorithm>

namespace quotra {

QValidator::State Tlengthlimit::validate(QString &input, int &pos) const
{
    if (bypassed_ || input.size() <= limit_ || input.size() <= before_.size())
        return Acceptable;

    // One edit replaces a single run of the old text by a run of new text: find
    // it between the common prefix and suffix, and keep only what fits.
    const qsizetype shorter = std::min(input.size(), before_.size());
    qsizetype prefix = 0;
    while (prefix < shorter && input[prefix] == before_[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && input[input.size() - 1 - suffix] == before_[before_.size() - 1 - suffix])
        ++suffix;
    const qsizetype inserted = input.size() - prefix - suffix;
    const qsizetype room = std::clamp<qsizetype>(limit_ - prefix - suffix, 0, inserted);
    input = input.left(prefix + room) + input.right(suffix);
    pos = static_cast<int>(prefix + room);
    return Acceptable;
}

Tinputedit::Tinputedit(int limit, QWidget *parent) : QLineEdit(parent), limit_(new Tlengthlimit(limit, this))
{
    setValidator(limit_);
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

void Tinputedit::settextfromcode(const QString &text)
{
    limit_->setbypassed(true);
    setText(text);
    limit_->setbypassed(false);
}

} // namespace quotra
