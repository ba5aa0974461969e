#pragma once

namespace quotra {

class TForm1;
class Tinfoform;

// Names every control for assistive technology the way a user sees it, and
// makes the status area read out its current message.
void describecontrols(TForm1 &form);
void describecontrols(Tinfoform &form);

} // namespace quotra
