#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace quotra {

// On X11 the window manager frames a window when it gets round to it, and
// tells so by reparenting the window and setting its frame extents. Qt takes
// note for frameGeometry() but tells no widget, and when the window manager
// grows the frame outwards the window does not even move. This passes the
// word on to the window concerned as framechangedevent(), so that a window
// placed by its frame is placed again. A child of the application.
class Tx11framewatch : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Tx11framewatch(QObject *parent);
    ~Tx11framewatch() override;

    bool nativeEventFilter(const QByteArray &eventtype, void *message, qintptr *result) override;
};

} // namespace quotra
