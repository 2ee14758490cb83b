// What a frame of the game costs with no drawing, while a heap falls and once it rests, against
// the bare physics world alone on the same solids; and how the resting frame grows with the heap.
//
//   build/bin/level_bench [--benchmark_filter=...]

#include <chrono>
#include <map>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/physics/physics.h"
#include "bare_physics.h"
#include "level_game.h"
#include "support/allocation_counter.h"

namespace plume {
namespace {

using Seconds = std::chrono::duration<double>;

/// Frames timed while the heap falls: two seconds of game time after its last wave entered.
constexpr int kFallingFrames = 120;
/// The fixed steps that those frames hold: 0.02 s each.
constexpr int kFallingSteps = 100;
constexpr int kRestingFrames = 120;
/// Game seconds that a heap is given to come to rest; a small one needs four.
constexpr float kSettleSeconds = 10;

/// Made in `main` before the benchmarks run and ended before the program's own end.
LevelGame* g_game = nullptr;

template <class Work>
double Time(Work&& work) {
    const auto begun = std::chrono::steady_clock::now();
    work();
    return Seconds(std::chrono::steady_clock::now() - begun).count();
}

/// Averages over the iterations, by heap size.
struct Figures {
    /// Milliseconds a frame; the bare world's for the steps of the same frames.
    double falling = 0;
    double bare = 0;
    double resting = 0;
    /// Allocations a resting frame.
    double restingAllocations = 0;
    /// The share of resting frames that allocate at all.
    double allocatingShare = 0;
    /// The longest frame as the heap was made, in milliseconds.
    double worstStart = 0;
    /// Items still awake after the settling time, put to sleep before the resting frames.
    double awake = 0;
};
std::map<int, Figures> g_figures;

/// Each iteration drops a new heap and times, side by side: the game's frames while it falls,
/// the bare physics world's steps from the same solids over the same game time, and the game's
/// frames once the heap rests.
void HeapFrame(benchmark::State& state) {
    const auto items = static_cast<int>(state.range(0));
    LevelGame& game = *g_game;
    Figures sum;
    for (auto _ : state) {
        game.TakeWorstFrame();
        game.DropHeap(items);
        const double worstStart = game.TakeWorstFrame();
        const std::vector<Solid> solids = HeapSolids();
        const Vec3 gravity = Physics::Instance().Gravity();

        const double falling = Time([&] {
            for (int frame = 0; frame < kFallingFrames; ++frame) game.Frame();
        });
        BarePhysics bare(solids, gravity);
        const double bareTime = Time([&] {
            for (int step = 0; step < kFallingSteps; ++step) bare.Step();
        });

        const int awake = game.Settle(kSettleSeconds);
        long allocations = 0;
        int allocatingFrames = 0;
        const double resting = Time([&] {
            for (int frame = 0; frame < kRestingFrames; ++frame) {
                long made = 0;
                {
                    const AllocationCounter counter;
                    game.Frame();
                    made = counter.Count();
                }
                allocations += made;
                allocatingFrames += made > 0 ? 1 : 0;
            }
        });

        state.SetIterationTime(falling / kFallingFrames);
        sum.falling += falling / kFallingFrames;
        sum.bare += bareTime / kFallingFrames;
        sum.resting += resting / kRestingFrames;
        sum.restingAllocations += static_cast<double>(allocations) / kRestingFrames;
        sum.allocatingShare += static_cast<double>(allocatingFrames) / kRestingFrames;
        sum.worstStart = std::max(sum.worstStart, worstStart);
        sum.awake += awake;
    }
    const double n = static_cast<double>(state.iterations());
    Figures& figures = g_figures[items];
    figures = {sum.falling / n * 1e3,
               sum.bare / n * 1e3,
               sum.resting / n * 1e3,
               sum.restingAllocations / n,
               sum.allocatingShare / n,
               sum.worstStart * 1e3,
               sum.awake / n};
    state.counters["bare_ms"] = figures.bare;
    state.counters["resting_ms"] = figures.resting;
    state.counters["resting_allocs"] = figures.restingAllocations;
    state.counters["worst_start_ms"] = figures.worstStart;
    state.counters["awake_at_10s"] = figures.awake;
}
// A large heap takes most of a minute of the machine's time to come to rest.
BENCHMARK(HeapFrame)
    ->Arg(LevelGame::kSmallHeap)
    ->Iterations(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(HeapFrame)
    ->Arg(LevelGame::kLargeHeap)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void Summarise() {
    if (!g_figures.contains(LevelGame::kSmallHeap)) return;
    const Figures& small = g_figures[LevelGame::kSmallHeap];
    fmt::print("\nfigure                                      measured   at most\n");
    fmt::print("falling frame / bare physics, {} items     {:8.2f}   1.3\n", LevelGame::kSmallHeap,
               small.falling / small.bare);
    fmt::print("resting frame / falling frame, {} items    {:8.3f}   0.1\n", LevelGame::kSmallHeap,
               small.resting / small.falling);
    fmt::print("allocations a resting frame, {} items      {:8.3f}   0\n", LevelGame::kSmallHeap,
               small.restingAllocations);
    fmt::print("share of resting frames that allocate        {:8.3f}\n", small.allocatingShare);
    if (g_figures.contains(LevelGame::kLargeHeap)) {
        const Figures& large = g_figures[LevelGame::kLargeHeap];
        fmt::print(
            "resting frame an item, {} / {}            {:8.2f}   1.5\n", LevelGame::kLargeHeap,
            LevelGame::kSmallHeap,
            (large.resting / LevelGame::kLargeHeap) / (small.resting / LevelGame::kSmallHeap));
        fmt::print("falling frame / bare physics, {} items     {:8.2f}\n", LevelGame::kLargeHeap,
                   large.falling / large.bare);
    }
    for (const auto& [items, figures] : g_figures) {
        fmt::print("worst frame as a level of {} items starts  {:8.1f} ms\n", items,
                   figures.worstStart);
    }
}

}  // namespace
}  // namespace plume

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    {
        plume::LevelGame game;
        plume::g_game = &game;
        benchmark::RunSpecifiedBenchmarks();
        plume::g_game = nullptr;
    }
    benchmark::Shutdown();
    plume::Summarise();
    return 0;
}
