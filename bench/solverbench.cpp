// The solver against the floor of its arithmetic (euclidfloor.h), on the typed
// mix, the 42-step Fibonacci pair and the longest walk that typing can ask for.

#include "benchinputs.h"
#include "euclidfloor.h"
#include "solver/checkedarith.h"
#include "solver/solveequation.h"

#include <benchmark/benchmark.h>

using namespace quotra;

namespace {

// Filled on the first call and then shared, so the solver and the floor run over the same 3000
// equations.
const std::vector<Tinput> &mix()
{
    static const std::vector<Tinput> inputs = typedmix(3000);
    return inputs;
}

void solve(const Tinput &in)
{
    // An overflow report is one of the solver's possible outcomes on these inputs: it is timed
    // like the others, and uncaught it would end the whole run.
    try {
        benchmark::DoNotOptimize(solveequation(in.A, in.B, in.C));
    } catch (const Tintegeroverflow &) {
    }
}

template <typename F>
void permix(benchmark::State &state, F call)
{
    const auto &inputs = mix();
    for (auto _ : state)
        for (const Tinput &in : inputs)
            call(in);
    // An item is one equation, not one pass: 10 iterations over 3000 inputs count as 30000,
    // comparable with single().
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * inputs.size()));
}

template <typename F>
void single(benchmark::State &state, F call, Tinput in)
{
    for (auto _ : state) {
        // Makes the compiler treat the input as changed each round, so it cannot work out a
        // constant equation once and reuse the answer.
        benchmark::DoNotOptimize(in);
        call(in);
    }
    state.SetItemsProcessed(state.iterations());
}

const auto solver = [](const Tinput &in) { solve(in); };
const auto floorcall = [](const Tinput &in) { benchmark::DoNotOptimize(euclidfloor(in.A, in.B, in.C)); };
// Neighbouring Fibonacci numbers give quotients of 1 until the last step, which keeps Euclid's
// loop going longest for their size.
constexpr Tinput fibonacci{701408733, 433494437, 1};
// The floor jumps here from (0, 999999) to (499999, 1) by way of the corner 999999 / 2 = 499999.
constexpr Tinput worstwalk{2, 1, 999999};

} // namespace

BENCHMARK_CAPTURE(permix, solver_mix, solver);
BENCHMARK_CAPTURE(permix, floor_mix, floorcall);
BENCHMARK_CAPTURE(single, solver_fibonacci, solver, fibonacci);
BENCHMARK_CAPTURE(single, floor_fibonacci, floorcall, fibonacci);
BENCHMARK_CAPTURE(single, solver_worstwalk, solver, worstwalk);
BENCHMARK_CAPTURE(single, floor_worstwalk, floorcall, worstwalk);

BENCHMARK_MAIN();
