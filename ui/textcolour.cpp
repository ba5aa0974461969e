/*
 * One file-wide flag, read at each call, decides whether a text colour is strengthened before
 * conversion to QColor.
 */
#include "ui/textcolour.h"

#include "interaction/contrast.h"
#include "ui/qcolour.h"

namespace quotra {

namespace {
bool strongertexts = false;
}

void choosestrongertexts(bool stronger)
{
    strongertexts = stronger;
}

QColor qtextcolour(Tcolour colour)
{
    return qcolour(strongertexts ? strongercolour(colour) : colour);
}

} // namespace quotra
