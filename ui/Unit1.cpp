#include "ui/Unit1.h"

#include "interaction/mainevents.h"

#include "ui/arrowpicture.h"
#include "ui/qcolour.h"
#include "ui/errorreport.h"
#include "ui/fonts.h"
#include "ui/frameplacement.h"
#include "ui/inputedit.h"
#include "ui/paintbox.h"

#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

#include <array>
#include <utility>

namespace quotra {

namespace {

// Colours a widget's text through its palette, the way each control asks for.
void settextcolour(QWidget *w, Tcolour colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, qcolour(colour));
    p.setColor(QPalette::ButtonText, qcolour(colour));
    p.setColor(QPalette::Text, qcolour(colour));
    w->setPalette(p);
}

QGroupBox *groupbox(QWidget *parent, const QString &caption, QRect geometry)
{
    auto *box = new QGroupBox(caption, parent);
    box->setGeometry(geometry);
    box->setFont(pixelfont(sansseriffamily(), 17));
    settextcolour(box, clPurple);
    return box;
}

QLabel *statictext(QWidget *parent, const QString &caption, QRect geometry, Tcolour colour, int pixels, bool bold)
{
    auto *label = new QLabel(caption, parent);
    label->setGeometry(geometry);
    label->setFont(pixelfont(sansseriffamily(), pixels, bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    settextcolour(label, colour);
    return label;
}

template <typename Edit, typename... Args>
Edit *edit(QWidget *parent, QRect geometry, Args... args)
{
    auto *e = new Edit(args..., parent);
    e->setGeometry(geometry);
    // A field fills its rectangle with the face colour behind its rounded
    // frame, so Qt knows it opaque: the blinking text cursor then repaints the
    // field alone and not the group box behind it.
    e->setBackgroundRole(QPalette::Window);
    e->setAutoFillBackground(true);
    e->setFont(pixelfont(sansseriffamily(), 17));
    settextcolour(e, clBlack);
    return e;
}

QLineEdit *outputedit(QWidget *parent, QRect geometry)
{
    auto *e = edit<QLineEdit>(parent, geometry);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus); // a click may focus it, Tab passes it by
    return e;
}

// A picture has no caption to carry a mnemonic: Alt with the letter is the
// button's shortcut.
QToolButton *picturebutton(QWidget *parent, QRect geometry, Tarrowdirection direction, char mnemonic)
{
    auto *b = new QToolButton(parent);
    b->setGeometry(geometry);
    b->setIcon(arrowicon(direction));
    b->setIconSize(QSize(20, 10));
    b->setAutoRaise(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setShortcut(QKeySequence(Qt::ALT | Qt::Key(QChar::fromLatin1(mnemonic).toUpper().unicode())));
    return b;
}

// Qt reads the mnemonic from the caption's "&".
QPushButton *pushbutton(QWidget *parent, Tcontrol control, QRect geometry, Tcolour colour, bool bold)
{
    const std::string_view caption = controlinfo(control)->caption;
    auto *b = new QPushButton(QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())), parent);
    b->setGeometry(geometry);
    b->setFont(pixelfont(sansseriffamily(), 17, bold));
    // Enter belongs to the key preview, which presses the focused button. An
    // auto-default button would take Enter itself wherever Qt makes buttons
    // auto-default (inside a dialog) and draw the thicker default frame.
    b->setAutoDefault(false);
    settextcolour(b, colour);
    return b;
}

struct Ttitleletter {
    Tcolour colour;
    int x;
    QChar letter;
};

// The banner "A x + B y = C" across the top of the window, drawn at y = 20.
const std::array<Ttitleletter, 7> titleletters{{
    {clBlue, 120, 'A'},
    {clRed, 150, 'x'},
    {clWhite, 180, '+'},
    {clBlue, 210, 'B'},
    {clRed, 240, 'y'},
    {clWhite, 270, '='},
    {clBlue, 300, 'C'},
}};

} // namespace

TForm1::TForm1()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quotra"));
    setFixedSize(553, 390);
    setFont(windowfont());

    createcontrols();
    actions_ = std::make_unique<Tmainactions>(*this);
    bindevents();
    focusmemory_.addwindow(this);
    // The window opens with the focus on the first input field; its arrival
    // there is the first activation, which resets the window.
    aedit->setFocus(Qt::TabFocusReason);
}

TForm1::~TForm1() = default;

void TForm1::createcontrols()
{
    GroupBox1 = groupbox(this, QStringLiteral("input"), {16, 88, 217, 177});
    StaticText1 = statictext(GroupBox1, QStringLiteral("A"), {16, 32, 18, 28}, clBlue, 20, true);
    StaticText2 = statictext(GroupBox1, QStringLiteral("B"), {16, 80, 17, 28}, clBlue, 20, true);
    StaticText3 = statictext(GroupBox1, QStringLiteral("C"), {16, 128, 18, 28}, clBlue, 20, true);
    const auto limit = [](Tcontrol c) { return controlinfo(c)->maxlength; };
    aedit = edit<Tinputedit>(GroupBox1, {40, 32, 121, 28}, limit(Tcontrol::aedit));
    Bedit = edit<Tinputedit>(GroupBox1, {40, 80, 121, 28}, limit(Tcontrol::Bedit));
    Cedit = edit<Tinputedit>(GroupBox1, {40, 128, 121, 28}, limit(Tcontrol::Cedit));

    GroupBox2 = groupbox(this, QStringLiteral("solution"), {264, 88, 273, 177});
    yedit = outputedit(GroupBox2, {40, 96, 121, 28});
    xedit = outputedit(GroupBox2, {40, 40, 121, 28});
    StaticText4 = statictext(GroupBox2, QStringLiteral("x"), {16, 40, 15, 28}, clRed, 20, true);
    StaticText5 = statictext(GroupBox2, QStringLiteral("y"), {16, 96, 14, 28}, clRed, 20, true);
    StaticText6 = statictext(GroupBox2, QStringLiteral("next"), {200, 32, 28, 20}, clBlack, 13, false);
    StaticText7 = statictext(GroupBox2, QStringLiteral("previous"), {192, 112, 56, 20}, clBlack, 13, false);
    upbtn = picturebutton(GroupBox2, {200, 56, 41, 25}, Tarrowdirection::up, controlinfo(Tcontrol::upbtn)->mnemonic);
    downbtn = picturebutton(GroupBox2, {200, 80, 41, 25}, Tarrowdirection::down, controlinfo(Tcontrol::downbtn)->mnemonic);

    GroupBox3 = groupbox(this, QStringLiteral("status"), {16, 288, 313, 89});
    msgbox = new Tpaintbox(GroupBox3);
    msgbox->setGeometry(8, 24, 297, 57);

    resetbtn = pushbutton(this, Tcontrol::resetbtn, {352, 336, 75, 41}, clRed, false);
    gobtn = pushbutton(this, Tcontrol::gobtn, {456, 336, 75, 41}, clBlue, false);
    infobtn = pushbutton(this, Tcontrol::infobtn, {480, 16, 59, 33}, clYellow, true);

    // The controls of the table, in its order: their object names follow it
    // (for tests and assistive tools), and so does the Tab order.
    widgets_ = {aedit, Bedit, Cedit, xedit, yedit, upbtn, downbtn, resetbtn, gobtn, infobtn};
    QWidget *previous = nullptr;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        widgets_[i]->setObjectName(QLatin1String(controls[i].name.data(), static_cast<qsizetype>(controls[i].name.size())));
        if (!controls[i].tabstop)
            continue;
        if (previous)
            setTabOrder(previous, widgets_[i]);
        previous = widgets_[i];
    }
    // The window's other parts are named after their members too.
    const std::initializer_list<std::pair<QWidget *, const char *>> names{
        {GroupBox1, "GroupBox1"},     {StaticText1, "StaticText1"}, {StaticText2, "StaticText2"},
        {StaticText3, "StaticText3"}, {GroupBox2, "GroupBox2"},     {StaticText4, "StaticText4"},
        {StaticText5, "StaticText5"}, {StaticText6, "StaticText6"}, {StaticText7, "StaticText7"},
        {GroupBox3, "GroupBox3"},     {msgbox, "msgbox"},
    };
    for (const auto &[widget, name] : names)
        widget->setObjectName(QLatin1String(name));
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
            connect(&focusmemory_, &Tfocusmemory::activated, this, [this, activate = run(b.event)](QWidget *window) {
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
    // 20 points, rounded to whole pixels at the screen's dots per inch: the one
    // size in the window that follows the screen.
    const QFont font = pixelfont(bannerfamily(), (20 * logicalDpiY() + 36) / 72, true, true);
    painter.setFont(font);
    const QFontMetrics metrics(font, this);
    // Each letter sits on an opaque cell of the window's own colour.
    for (const auto &t : titleletters) {
        const QRect cell(QPoint(t.x, 20), QSize(metrics.horizontalAdvance(t.letter), metrics.height()));
        painter.fillRect(cell, palette().window());
        painter.setPen(qcolour(t.colour));
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop, QString(t.letter));
    }
}

} // namespace quotra
