// The worst frame, drawing included, as each form of the game opens over the main menu: the
// first time, when its template is read and its pictures and text are made, and again once
// they are at hand.
//
//   build/bin/form_opening_bench [--benchmark_filter=...]

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>

#include <benchmark/benchmark.h>

#include "engine/render/graphics_context.h"
#include "engine/render/renderer.h"
#include "ui/forms/ui_manager.h"
#include "level_game.h"

namespace plume {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr std::array<std::string_view, 22> kForms{
    "UIForm/Canvas_Touch",           "UIForm/Canvas_Shop",
    "UIForm/Canvas_SettingForm",     "UIForm/Canvas_Puse",
    "UIForm/Canvas_Success",         "UIForm/Canvas_Fail",
    "UIForm/Canvas_FailToStay",      "UIForm/Canvas_TimeUp",
    "UIForm/Canvas_OutOfBox",        "UIForm/Canvas_MoreLives",
    "UIForm/Canvas_ItemBuy",         "UIForm/Canvas_GameReward",
    "UIForm/Canvas_GifReward",       "UIForm/Canvas_UnlockItem",
    "UIForm/Canvas_RearrangeItem",   "UIForm/Canvas_RankEditor",
    "UIForm/Canvas_CashOut",         "UIForm/Canvas_MainBoxOpenAuto",
    "UIForm/Canvas_MasChristsOffer", "UIForm/Canvas_SpeChristsOffer",
    "UIForm/Canvas_BannersUI",       "UIForm/Canvas_Toast",
};
/// Frames watched after the opening: long enough for a form's opening animation.
constexpr int kWatchedFrames = 40;

LevelGame* g_game = nullptr;

/// The worst frame's work without its drawing, in seconds.
double g_worstUpdate = 0;

/// A frame and its drawing, in seconds.
double DrawnFrame(double opening = 0) {
    const auto begun = std::chrono::steady_clock::now();
    g_game->Frame();
    const Seconds update = std::chrono::steady_clock::now() - begun;
    g_worstUpdate = std::max(g_worstUpdate, opening + update.count());
    benchmark::DoNotOptimize(Renderer::Instance().DrawScreen());
    return Seconds(std::chrono::steady_clock::now() - begun).count();
}

/// Each iteration opens the form, watches its frames, closes it and lets the menu settle. The
/// time is the worst frame; the first opening is counted apart.
void FormOpening(benchmark::State& state) {
    const std::string_view form = kForms[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(form));
    double first = -1;
    double firstUpdate = 0;
    for (auto _ : state) {
        g_worstUpdate = 0;
        const auto begun = std::chrono::steady_clock::now();
        CUIManager::Instance()->OpenForm(form, false, true, false);
        const double opening = Seconds(std::chrono::steady_clock::now() - begun).count();
        double worst = opening + DrawnFrame(opening);
        for (int frame = 1; frame < kWatchedFrames; ++frame) worst = std::max(worst, DrawnFrame());
        state.SetIterationTime(worst);
        if (first < 0) {
            first = worst;
            firstUpdate = g_worstUpdate;
        }
        CUIManager::Instance()->CloseForm(form);
        for (int frame = 0; frame < kWatchedFrames; ++frame) g_game->Frame();
    }
    state.counters["first_ms"] = first * 1e3;
    state.counters["first_undrawn_ms"] = firstUpdate * 1e3;
    state.counters["undrawn_ms"] = g_worstUpdate * 1e3;
}
BENCHMARK(FormOpening)
    ->DenseRange(0, kForms.size() - 1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plume

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    {
        plume::LevelGame game;
        plume::Renderer::Instance().Attach(plume::OpenOffscreenContext());
        plume::g_game = &game;
        benchmark::RunSpecifiedBenchmarks();
        plume::g_game = nullptr;
        plume::Renderer::Instance().Attach(nullptr);
    }
    benchmark::Shutdown();
    return 0;
}
