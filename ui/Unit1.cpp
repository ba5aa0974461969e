#include "ui/Unit1.h"

#include "interaction/mainevents.h"

#include "ui/arrowpicture.h"
#include "ui/designparts.h"
#include "ui/errorreport.h"
#include "ui/fonts.h"
#include "ui/frameplacement.h"
#include "ui/inputedit.h"
#include "ui/paintbox.h"
#include "ui/textcolour.h"

#include <array>

#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>


namespace quotra {

namespace {

QLabel *statictext(QWidget *parent, const Tcontrolinfo &design)
{
    auto *label = new QLabel(captionof(design), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

template <typename Edit, typename... Args>
Edit *edit(QWidget *parent, Args... args)
{
    auto *e = new Edit(args..., parent);
    // A field fills its rectangle with the face colour behind its rounded
    // frame, so Qt knows it opaque: the blinking text cursor then repaints the
    // field alone and not the group box behind it.
    e->setBackgroundRole(QPalette::Window);
    e->setAutoFillBackground(true);
    // Numbers read from the left in every language, and so do the fields.
    e->setLayoutDirection(Qt::LeftToRight);
    return e;
}

QLineEdit *outputedit(QWidget *parent)
{
    auto *e = edit<QLineEdit>(parent);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus); // a click may focus it, Tab passes it by
    return e;
}

// A picture has no caption to carry a mnemonic: Alt with the letter is the
// button's shortcut.
QToolButton *picturebutton(QWidget *parent, const Tcontrolinfo &design)
{
    auto *b = new QToolButton(parent);
    b->setIcon(arrowicon(arrowof(design.control)));
    b->setIconSize(QSize(20, 10));
    b->setAutoRaise(false);
    b->setFocusPolicy(Qt::NoFocus);
    const QString letter = QString::fromUcs4(std::array{mnemonicof(design)}.data(), 1).toUpper();
    b->setShortcut(QKeySequence(Qt::ALT | Qt::Key(letter.toUcs4().value(0))));
    return b;
}

// Qt reads the mnemonic from the caption's "&".
QPushButton *pushbutton(QWidget *parent, const Tcontrolinfo &design)
{
    auto *b = new QPushButton(captionof(design), parent);
    // Enter belongs to the key preview, which presses the focused button. An
    // auto-default button would take Enter itself wherever Qt makes buttons
    // auto-default (inside a dialog) and draw the thicker default frame.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TForm1::TForm1()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("Form1"));
    const Tcontrolinfo &window = *designof("Form1");
    setWindowTitle(captionof(window));
    setFixedSize(window.rect.width, window.rect.height);
    setFont(qfont(window.font));

    createcontrols();
    actions_ = std::make_unique<Tmainactions>(*this);
    bindevents();
    focusmemory_.addwindow(this);
    // The window opens with the focus on the first input field; its arrival
    // there is the first activation, which resets the window.
    widgetof(Tcontrol::aedit)->setFocus(Qt::TabFocusReason);
}

TForm1::~TForm1() = default;

QWidget *TForm1::makepart(const Tcontrolinfo &design, QWidget *parent)
{
    switch (design.kind) {
    case Tcontrolkind::groupbox:
        return new QGroupBox(captionof(design), parent);
    case Tcontrolkind::statictext:
        return statictext(parent, design);
    case Tcontrolkind::inputfield:
        return edit<Tinputedit>(parent, design.maxlength);
    case Tcontrolkind::outputfield:
        return outputedit(parent);
    case Tcontrolkind::stepbutton:
        return picturebutton(parent, design);
    case Tcontrolkind::pushbutton:
        return pushbutton(parent, design);
    case Tcontrolkind::paintbox:
        return msgbox = new Tpaintbox(parent);
    case Tcontrolkind::window:
    case Tcontrolkind::memo:
        break;
    }
    return nullptr;
}

QWidget *TForm1::part(std::string_view name) const
{
    for (std::size_t i = 0; i < design.size(); ++i) {
        if (design[i].name == name)
            return parts_[i];
    }
    return nullptr;
}

// Every part of the design that sits in this window, in the design's order;
// the controls take their Tab order from the controls table.
void TForm1::createcontrols()
{
    parts_.assign(design.size(), nullptr);
    for (std::size_t i = 0; i < design.size(); ++i) {
        const Tcontrolinfo &d = design[i];
        QWidget *parent = d.parent == "Form1" ? this : part(d.parent);
        if (!parent)
            continue; // the help window's
        parts_[i] = makepart(d, parent);
        placepart(parts_[i], d);
        if (d.control != Tcontrol::none)
            widgets_[static_cast<std::size_t>(d.control) - 1] = parts_[i];
    }
    QWidget *previous = nullptr;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!controls[i].tabstop)
            continue;
        if (previous)
            setTabOrder(previous, widgets_[i]);
        previous = widgets_[i];
    }
}

void TForm1::bindevents()
{
    // Each event runs its action under the error report, and carries no data.
    const auto run = [this](Tevent event, Tcontrol control = Tcontrol::none) {
        return [this, event, control] { runguarded([this, event, control] { runevent(*actions_, event, control); }); };
    };
    for (const Tbinding &b : bindings) {
        switch (b.event) {
        case Tevent::activate:
            connect(&focusmemory_, &Tfocuswatch::activated, this, [this, activate = run(b.event)](QWidget *window) {
                if (window == this)
                    activate();
            });
            break;
        case Tevent::change:
            connect(static_cast<Tinputedit *>(widgetof(b.control)), &Tinputedit::changed, this, run(b.event, b.control));
            break;
        case Tevent::click:
            connect(static_cast<QAbstractButton *>(widgetof(b.control)), &QAbstractButton::clicked, this,
                    run(b.event, b.control));
            break;
        case Tevent::paint:
            msgbox->onpaint = run(b.event);
            break;
        }
    }
    msgbox->accessibletext = [this] { return QString::fromStdString(actions_->spokenstatus()); };

    for (QWidget *w : widgets_)
        w->installEventFilter(this);
    installEventFilter(this);
}

void TForm1::setinfoform(QWidget *infoform)
{
    focusmemory_.addwindow(infoform);
}

void TForm1::returnfrominfo()
{
    if (!isVisible())
        return;
    // The reset runs before the window is active again, so the focus arrives
    // straight in A: a screen reader then announces the control that really
    // has the focus, not the one that had it before the visit.
    focusmemory_.enter(this);
    activateWindow();
    if (QWidget *focus = focusWidget())
        focus->setFocus(Qt::ActiveWindowFocusReason);
    else
        setFocus(Qt::ActiveWindowFocusReason);
}

// Centred on the whole primary screen by its outer size, the frame included,
// with the frame's left and top edges never off the screen.
void TForm1::centre()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect outer = outerframe(this);
    const QPoint wanted(screen.left() + std::max(0, (screen.width() - outer.width()) / 2),
                        screen.top() + std::max(0, (screen.height() - outer.height()) / 2));
    if (outer.topLeft() != wanted)
        moveframe(this, wanted);
}

void TForm1::showEvent(QShowEvent *event)
{
    // Centred the first time it is shown, and again by its real outer size
    // whenever the window manager's frame around it turns up or changes.
    if (!placed_) {
        placed_ = true;
        placebyframe(this, [this] { centre(); });
        // The focus arrives in the first input field as the window is shown.
        // Qt activates the window only after its first paint on X11, so that
        // first activation, with its reset, is counted here already.
        focusmemory_.enter(this);
    }
    QWidget::showEvent(event);
}

void TForm1::paintEvent(QPaintEvent *)
{
    FormPaint();
}

void TForm1::FormPaint()
{
    QPainter painter(this);
    const QFont font = qfont({Tfontface::banner, bannerpixels(logicalDpiY()), true, true});
    painter.setFont(font);
    const QFontMetrics metrics(font, this);
    // Each letter sits on an opaque cell of the window's own colour.
    const int shift =
        isRightToLeft() ? mirroredbannershift(metrics.horizontalAdvance(QLatin1Char(banner.back().letter))) : 0;
    for (const Tbannerletter &l : banner) {
        const QChar letter = QLatin1Char(l.letter);
        const QRect cell(QPoint(l.left + shift, bannertop), QSize(metrics.horizontalAdvance(letter), metrics.height()));
        painter.fillRect(cell, palette().window());
        painter.setPen(qtextcolour(l.colour));
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop, QString(letter));
    }
}

} // namespace quotra
