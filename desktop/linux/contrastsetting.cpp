// Whether a Linux desktop asks for more contrast, as its desktop portal says:
// the portal's own "contrast" setting (1: higher contrast), or GNOME's
// high-contrast switch, which older portals pass on as it is.

#include "desktop/platform.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace quotra {

namespace {

// Read() of the portal's settings answers a variant in a variant.
QVariant unwrapped(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

// One setting from the portal, or an invalid value where there is none. A
// portal that does not run is not started for it: starting one can take
// seconds, and a desktop that has none has no setting to give.
QVariant portalsetting(QDBusConnection &bus, const QString &group, const QString &key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << group << key;
    call.setAutoStartService(false);
    // A portal that hangs costs the start this long, once.
    constexpr int waitms = 500;
    const QDBusMessage reply = bus.call(call, QDBus::Block, waitms);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return unwrapped(reply.arguments().constFirst());
}

} // namespace

bool desktopasksformorecontrast()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QVariant contrast =
        portalsetting(bus, QStringLiteral("org.freedesktop.appearance"), QStringLiteral("contrast"));
    if (contrast.isValid())
        return contrast.toUInt() == 1;
    const QVariant gnome =
        portalsetting(bus, QStringLiteral("org.gnome.desktop.a11y.interface"), QStringLiteral("high-contrast"));
    return gnome.isValid() && gnome.toBool();
}

} // namespace quotra
