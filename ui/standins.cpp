#include "ui/standins.h"

#include "interaction/formatnames.h"

#include <QChar>

namespace quotra {

namespace {

QString formatcharacterstandin(char32_t character)
{
    return QString::fromStdString(formatstandin(character));
}

} // namespace

QString visiblestandin(char32_t character)
{
    if (character < 0x20)
        return QChar(char16_t(0x2400 + character)); // the control pictures: NUL is U+2400
    if (character == 0x7f)
        return QChar(char16_t(0x2421));
    if (character >= 0x80 && character < 0xa0)
        return QChar(QChar::ReplacementCharacter); // C1 controls have no pictures
    if (QChar::category(character) == QChar::Other_Format)
        return formatcharacterstandin(character);
    return {};
}

} // namespace quotra
