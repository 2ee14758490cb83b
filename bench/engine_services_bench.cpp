// What the engine's tweens and preference store cost a frame: a step of many running tweens, and
// the commit of a frame's writes.
//
//   build/bin/engine_services_bench [--benchmark_repetitions=5 ...]

#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"

namespace plume {
namespace {

/// An engine whose frames each last a sixtieth of a second.
struct Frames {
    explicit Frames(const std::filesystem::path& playerFolder = {})
        : engine(EngineSetup{{}, playerFolder, Settings{}, 1}, clock) {}

    void Run() {
        clock.Advance();
        engine.RunFrame();
    }

    SteppedClock clock;
    Engine engine;
};

/// A frame with as many nodes moving, turning and swinging as the range says.
void TweenFrame(benchmark::State& state) {
    Frames frames;
    const Ref<Node> root = Node::Create("root");
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<Node> node = Node::Create(fmt::format("item{}", i), root);
        Tweens::Move(node, {1, 2, 3}, 0.5F).SetLoops(kLoopForever, LoopKind::Yoyo);
        Tweens::LocalRotateBy(node, {0, 180, 0}, 2).SetLoops(kLoopForever, LoopKind::Incremental);
        Tweens::MakeSequence(node)
            .Append(Tweens::Scale(node, 1.5F, 0.25F))
            .Append(Tweens::PunchScale(node, glm::vec3(0.1F), 0.25F))
            .SetLoops(kLoopForever);
    }
    frames.Run();
    for (auto _ : state) frames.Run();
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}
BENCHMARK(TweenFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// A frame that spends coins, gains a booster and notes the time: one commit.
void PreferenceCommit(benchmark::State& state) {
    const TemporaryFolder folder;
    Frames frames(folder.Path());
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        Prefs::SetInt("GoldNumber", 1000 - frame % 500);
        Prefs::SetInt("TipsNumber", frame % 7);
        Prefs::SetString("level_playtime", std::to_string(1'736'942'400'000 + frame));
        frames.Run();
    }
}
BENCHMARK(PreferenceCommit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plume

BENCHMARK_MAIN();
