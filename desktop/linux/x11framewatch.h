#pragma once

#include "desktop/linux/x11eventfilter.h"

namespace quotra {

// On X11 the window manager frames a window when it gets round to it, and
// tells so by reparenting the window and setting its frame extents. Qt takes
// note for frameGeometry() but tells no widget, and when the window manager
// grows the frame outwards the window does not even move. This passes the
// word on to the window concerned as framechangedevent(), so that a window
// placed by its frame is placed again. A child of the application.
class Tx11framewatch : public Tx11eventfilter {
public:
    using Tx11eventfilter::Tx11eventfilter;

protected:
    void xcbevent(const void *message) override;
};

} // namespace quotra
