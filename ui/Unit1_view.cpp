// Each Tcontrol is the widget at its row of the controls table (widgets_,
// filled as the controls are made).

#include "ui/Unit1.h"

#include "ui/inputedit.h"
#include "ui/paintbox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace quotra {

QWidget *TForm1::widgetof(Tcontrol control) const
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].control == control)
            return widgets_[i];
    }
    return nullptr;
}

Tcontrol TForm1::controlof(const QWidget *widget) const
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (widget && widgets_[i] == widget)
            return controls[i].control;
    }
    return Tcontrol::none;
}

std::string TForm1::text(Tcontrol field) const
{
    const auto *e = qobject_cast<const QLineEdit *>(widgetof(field));
    return e ? e->text().toStdString() : std::string();
}

void TForm1::settext(Tcontrol field, std::string_view text)
{
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

bool TForm1::enabled(Tcontrol button) const
{
    const QWidget *w = widgetof(button);
    return w && w->isEnabled();
}

Tcontrol TForm1::activecontrol() const
{
    return controlof(focusWidget());
}

// A focus move from code counts as a keyboard move: an input field entered this
// way has its whole text selected.
void TForm1::setactivecontrol(Tcontrol control)
{
    if (QWidget *w = widgetof(control))
        w->setFocus(Qt::TabFocusReason);
}

Tcanvas &TForm1::msgboxcanvas()
{
    return *msgbox;
}

void TForm1::announcestatus()
{
    msgbox->announce();
}

void TForm1::showinfoform()
{
    emit inforequested();
}

} // namespace quotra
