#pragma once

namespace quotra {

// Qt's accessibility looks for the desktop's session bus at start-up. Where
// there is none, libdbus would start a bus of its own ("dbus-launch
// --autolaunch"), which goes on running after Quotra has ended. So, when no
// session bus is named and none is at its usual place, the bus is marked as
// disabled for this process before Qt starts: Quotra then starts no process at
// all, and where a bus exists accessibility works as before.
void disableautolaunchedbus();

} // namespace quotra
