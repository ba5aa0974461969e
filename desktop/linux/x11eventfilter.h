#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace quotra {

// The X events the application receives, each handed to xcbevent() before Qt
// handles it, for as long as the object lives (it installs and removes itself
// as the application's native event filter). Nothing is taken from Qt: the
// events go on to it whatever xcbevent does.
class Tx11eventfilter : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Tx11eventfilter(QObject *parent);
    ~Tx11eventfilter() override;

    bool nativeEventFilter(const QByteArray &eventtype, void *message, qintptr *result) final;

protected:
    // One xcb event (xcb_generic_event_t; x11events.h reads the few kinds used).
    virtual void xcbevent(const void *message) = 0;
};

} // namespace quotra
