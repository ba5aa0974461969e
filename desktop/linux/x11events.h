#pragma once

#include <cstdint>

// The few X events the platform code reads that Qt does not pass on. Their
// layout is the X protocol's own and never changes, so it is written here
// rather than taken from xcb's headers, which would make libxcb's development
// package a build dependency for a few bytes.

namespace quotra::x11 {

// The start of every X event. An event another client sent has the high bit
// set in its type, and is never taken for the X server's own word.
struct Tevent {
    std::uint8_t responsetype;
};
struct Tdestroynotify {
    std::uint8_t responsetype;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};
struct Treparentnotify {
    std::uint8_t responsetype;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
    std::uint32_t parent;
};
struct Tconfigurenotify {
    std::uint8_t responsetype;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};
struct Tpropertynotify {
    std::uint8_t responsetype;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t window;
};
constexpr std::uint8_t destroynotify = 17;
constexpr std::uint8_t reparentnotify = 21;
constexpr std::uint8_t configurenotify = 22;
constexpr std::uint8_t propertynotify = 28;

// The window an xcb event says was destroyed, or 0.
[[nodiscard]] inline std::uint32_t destroyedwindow(const void *message)
{
    if (static_cast<const Tevent *>(message)->responsetype != destroynotify)
        return 0;
    return static_cast<const Tdestroynotify *>(message)->window;
}

// The window whose frame an xcb event says may have changed: it was
// reparented (framed, or unframed), configured (the window manager's own word
// on where its frame put the window counts here too), or one of its
// properties changed, among them the frame extents. Otherwise 0.
[[nodiscard]] inline std::uint32_t framewindow(const void *message)
{
    switch (static_cast<const Tevent *>(message)->responsetype) {
    case reparentnotify:
        return static_cast<const Treparentnotify *>(message)->window;
    case configurenotify:
    case configurenotify | 0x80:
        return static_cast<const Tconfigurenotify *>(message)->window;
    case propertynotify:
        return static_cast<const Tpropertynotify *>(message)->window;
    default:
        return 0;
    }
}

} // namespace quotra::x11
