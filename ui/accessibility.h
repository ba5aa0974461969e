#pragma once

class QPlainTextEdit;

namespace quotra {

class TForm1;
class Tinfoform;

// Names every control for assistive technology the way a user sees it, and
// makes the status area read out its current message.
void describecontrols(TForm1 &form);
void describecontrols(Tinfoform &form);
// The help window's text control, made at its first opening.
void describehelptext(QPlainTextEdit &memo);

} // namespace quotra
