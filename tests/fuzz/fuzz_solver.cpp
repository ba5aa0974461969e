// Any three 32-bit values with A and B not 0 into solveequation: it returns an
// outcome or throws the integer-overflow error, and every outcome agrees with
// facts computed independently in 64 bits.

#include "require.h"
#include "support/oracle.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 12)
        return 0;
    std::int32_t v[3];
    std::memcpy(v, data, sizeof v);
    const auto [A, B, C] = v;
    if (A == 0 || B == 0)
        return 0;

    const Toracleverdict verdict = askoracle(A, B, C);
    require(verdict.fault == nullptr, verdict.fault);
    return 0;
}
