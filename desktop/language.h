#pragma once

namespace quotra {

// Every text from now on in the user's language, with its catalogue: the
// first of the system's languages (QLocale::uiLanguages(): LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG on Linux, the display language on Windows) that the
// program speaks, else English. First of all, so that --help speaks it too.
void speakuserslanguage();

// What the language asks of the windows: the fonts of its letters, the
// direction it reads in, and Qt's own texts (a field's context menu, the
// error box's button) in it, from Qt's translations. Part of
// applywindowdesign(), once the application exists.
void applylanguagelook();

} // namespace quotra
