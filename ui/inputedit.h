#pragma once

#include <QLineEdit>
#include <QValidator>

namespace quotra {

// Keeps what the user types or pastes within `limit` characters (a character
// is a whole code point: an emoji counts once and is never cut in half), the way a
// native edit control does: a full field takes no more keystrokes, and a paste
// is cut to the room that is left. Text set from code is not limited (Qt's own
// maxLength would cut it, and a reduced equation can be longer than what fits).
class Tlengthlimit : public QValidator {
public:
    Tlengthlimit(int limit, QObject *parent) : QValidator(parent), limit_(limit) {}
    void settextbefore(const QString &text) { before_ = text; }
    void setbypassed(bool bypassed) { bypassed_ = bypassed; }
    State validate(QString &input, int &pos) const override;

private:
    int limit_;
    QString before_; // the text the field held before this change
    bool bypassed_ = false;
};

// An input field: a line edit with a length limit whose `changed` signal fires
// for each change of the text Qt reports, typed, pasted or set from code.
class Tinputedit : public QLineEdit {
    Q_OBJECT

public:
    Tinputedit(int limit, QWidget *parent);

    // Sets the text as the program writes it: whole, whatever its length.
    // (QLineEdit::setText would still pass it through the limit.)
    void settextfromcode(const QString &text);

signals:
    void changed();

protected:
    // Qt's own menu, without the shortcut labels beside its items: the window's
    // key filter swallows Ctrl+V, Ctrl+C and the others in an input field.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    Tlengthlimit *limit_;
};

} // namespace quotra
