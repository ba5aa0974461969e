/*
 * Throws the Tintegeroverflow that reports a result outside 32 bits.
 */
#include "solver/checkedarith.h"

namespace quotra {

void throwintegeroverflow()
{
    throw Tintegeroverflow();
}

} // namespace quotra
