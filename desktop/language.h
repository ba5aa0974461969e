#pragma once

class QApplication;

namespace quotra {

// Every text from now on in the user's language, with its catalogue: the
// first of the system's languages (QLocale::uiLanguages(): LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG on Linux, the display language on Windows) that the
// program speaks, else English. First of all, so that --help speaks it too.
void speakuserslanguage();

// What the language asks of the windows' look: the fonts of its letters,
// and the direction it reads in. Part of applywindowdesign().
void applylanguagelook();

// Qt's own texts (a field's context menu, the error box's button) in the
// same language, from Qt's translations. Once the application exists.
void translateqt(QApplication &app);

} // namespace quotra
