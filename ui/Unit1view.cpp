// TForm1 as the view of the actions: the controls behind each Tcontrol.

#include "ui/Unit1.h"

#include "ui/inputedit.h"
#include "ui/paintbox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace quotra {

// Each control maps to its member pointer. Tcontrol::none ends in the null return, which the
// methods below test for, so they ignore a control without a widget.
QWidget *TForm1::widgetof(Tcontrol control) const
{
    switch (control) {
    case Tcontrol::aedit:
        return aedit;
    case Tcontrol::Bedit:
        return Bedit;
    case Tcontrol::Cedit:
        return Cedit;
    case Tcontrol::xedit:
        return xedit;
    case Tcontrol::yedit:
        return yedit;
    case Tcontrol::upbtn:
        return upbtn;
    case Tcontrol::downbtn:
        return downbtn;
    case Tcontrol::resetbtn:
        return resetbtn;
    case Tcontrol::gobtn:
        return gobtn;
    case Tcontrol::infobtn:
        return infobtn;
    case Tcontrol::none:
        break;
    }
    return nullptr;
}

std::string TForm1::text(Tcontrol field) const
{
    // The cast gives null for a missing widget and for a button alike, so both read as an empty
    // string.
    const auto *e = qobject_cast<const QLineEdit *>(widgetof(field));
    return e ? e->text().toStdString() : std::string();
}

void TForm1::settext(Tcontrol field, std::string_view text)
{
    // The length is passed along because a string_view need not end in a zero byte.
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Tinputedit is tried first so that its text goes in through settextfromcode; a plain line
    // edit takes setText, and a button matches neither and stays unchanged.
    if (auto *input = qobject_cast<Tinputedit *>(widgetof(field)))
        input->settextfromcode(t);
    else if (auto *output = qobject_cast<QLineEdit *>(widgetof(field)))
        output->setText(t);
}

void TForm1::setenabled(Tcontrol button, bool enabled)
{
    if (QWidget *w = widgetof(button))
        w->setEnabled(enabled);
}

Tcontrol TForm1::activecontrol() const
{
    const QWidget *focused = focusWidget();
    // Focus on a widget outside this list, upbtn and downbtn included, is reported as none.
    for (const Tcontrol c : {Tcontrol::aedit, Tcontrol::Bedit, Tcontrol::Cedit, Tcontrol::xedit, Tcontrol::yedit,
                             Tcontrol::resetbtn, Tcontrol::gobtn, Tcontrol::infobtn}) {
        // Without the null test, having no focus would match a control whose pointer is still
        // null.
        if (focused && focused == widgetof(c))
            return c;
    }
    return Tcontrol::none;
}

// A focus move from code counts as a keyboard move: an input field entered this
// way has its whole text selected.
void TForm1::setactivecontrol(Tcontrol control)
{
    if (QWidget *w = widgetof(control))
        w->setFocus(Qt::TabFocusReason);
}

// The controls must have been made before this call, since msgbox starts out null and is
// dereferenced here.
Tcanvas &TForm1::msgboxcanvas()
{
    return *msgbox;
}

} // namespace quotra
