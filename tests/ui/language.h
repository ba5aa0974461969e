#pragma once

// A test's language, as the program's start chooses it from the system's:
// its texts, the fonts of its letters and the direction it reads in.

#include "desktop/language.h"
#include "interaction/language.h"
#include "po/catalogues.h"

#include <QTest>

#include <string_view>

inline void speak(std::string_view code)
{
    const quotra::Tlanguage *language = quotra::languageof(code);
    QVERIFY(language);
    quotra::setlanguage(*language, quotra::Tcatalogue::parse(quotra::cataloguetext(code)));
    quotra::applylanguagelook();
}
