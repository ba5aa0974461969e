#include "ui/designparts.h"

#include "interaction/language.h"
#include "ui/fonts.h"
#include "ui/textcolour.h"

#include <QWidget>

namespace quotra {

QString captionof(const Tcontrolinfo &design)
{
    const std::string_view caption = translated(design.caption);
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

void placepart(QWidget *w, const Tcontrolinfo &design)
{
    const Trect r = placedrect(design);
    w->setObjectName(QLatin1String(design.name.data(), static_cast<qsizetype>(design.name.size())));
    w->setGeometry(r.left, r.top, r.width, r.height);
    QFont font = qfont(design.font);
    if (design.kind == Tcontrolkind::inputfield || design.kind == Tcontrolkind::outputfield)
        font.setStyleStrategy(QFont::PreferDefault);
    w->setFont(font);
    // Each control asks for its own text colour, through its palette; the
    // help text colours its text alone, and its scroll bar keeps the style's.
    QPalette p = w->palette();
    p.setColor(QPalette::Text, qtextcolour(design.colour));
    if (design.kind != Tcontrolkind::memo) {
        p.setColor(QPalette::WindowText, qtextcolour(design.colour));
        p.setColor(QPalette::ButtonText, qtextcolour(design.colour));
    }
    w->setPalette(p);
}

} // namespace quotra
