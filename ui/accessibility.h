#pragma once

class QPlainTextEdit;
class QWidget;

namespace quotra {

class TForm1;

// Names every control for assistive technology the way a user sees it, and
// makes the status area read out its current message (which the main window
// gives it).
void describecontrols(TForm1 &form);
void describeinfoform(QWidget &form);
// The help window's text control, made at its first opening.
void describehelptext(QPlainTextEdit &memo);

} // namespace quotra
