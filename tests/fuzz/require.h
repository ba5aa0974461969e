#pragma once

#include <cstdio>
#include <cstdlib>

// A broken invariant ends the fuzz target at once, which libFuzzer records as a
// finding and the replay reports as a failure.
inline void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}
