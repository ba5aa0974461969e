/*
 * Gives assistive technology the names of the program's windows and controls, and a live reading
 * of the status area. The describe functions set names on the widgets themselves, while
 * statusfactory, installed with Qt by describecontrols, builds interfaces that Qt queries on
 * demand.
 */
#include "ui/accessibility.h"

#include "ui/designparts.h"

#include "ui/Unit1.h"
#include "ui/inputedit.h"
#include "ui/paintbox.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace quotra {

namespace {

// The status area reads as a line of text whose text is the message on display.
class Tstatusaccessible : public QAccessibleWidget {
public:
    explicit Tstatusaccessible(Tpaintbox *area) : QAccessibleWidget(area, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *area = static_cast<const Tpaintbox *>(widget());
        // Computed at each query, so the name follows the message on display; while no
        // accessibletext function is set, it is empty.
        if (t == QAccessible::Name)
            return area->accessibletext ? area->accessibletext() : QString();
        if (t == QAccessible::Description)
            return captionof(*designof("GroupBox3"));
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *statusfactory(const QString &classname, QObject *object)
{
    if (classname == QLatin1String(Tpaintbox::staticMetaObject.className()) && object && object->isWidgetType())
        return new Tstatusaccessible(static_cast<Tpaintbox *>(object));
    // The status area's notification: what a screen reader speaks of a message.
    if (object && object->isWidgetType() && object->objectName() == QLatin1String(Tpaintbox::notificationname))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    // Null leaves the object to Qt's other factories and its built-in interfaces.
    return nullptr;
}

} // namespace

void describecontrols(TForm1 &form)
{
    // The static initialiser runs once, so a further call does not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(statusfactory);
        return true;
    }();
    Q_UNUSED(installed);

    form.setAccessibleName(captionof(*designof("Form1")));
    form.setAccessibleDescription(QString::fromStdString(mainwindowdescription()));
    // The result of widgetof is used unchecked, so the form must have built a widget for each
    // entry of controls before this runs.
    for (const Tcontrolinfo &c : controls)
        form.widgetof(c.control)->setAccessibleName(QString::fromStdString(accessiblename(c)));
}

void describeinfoform(QWidget &form)
{
    form.setAccessibleName(captionof(*designof("infoform")));
}

void describehelptext(QPlainTextEdit &memo)
{
    memo.setAccessibleName(QString::fromStdString(accessiblename(*designof("Memo1"))));
}

} // namespace quotra
