/*
 * Runs the whole game one stepped frame at a time, so that benchmarks can time it with a heap of
 * known size. The constructor steps frames until the main menu is open, DropHeap starts or
 * restarts a level, and Settle runs it until its bodies sleep. Game time moves through Frame
 * alone, which also records the slowest frame. The count check, the rest test and the forced sleep
 * each look the bodies up afresh through Bodies.
 */
#include "level_game.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/canvas/screen_rect.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "host/desktop_host.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_manager.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/player/player_data.h"
#include "app/program.h"

namespace plume {

namespace {

/// Levels whose heaps have the two sizes, with time enough that no countdown ends a benchmark.
constexpr int kSmallLevel = 2;
constexpr int kLargeLevel = 3;
// Doubled braces come out single when formatted; the six empty pairs take each level's number,
// minProps and maxProds.
constexpr std::string_view kLevels =
    "host.levelConfig={{\"defaultMinProps\":6,\"defaultMaxProps\":6,\"defaultMinTime\":3600,"
    "\"defaultMaxTime\":3600,\"Items\":["
    "{{\"level\":{},\"minProps\":{},\"maxProds\":{},\"minTime\":3600,\"maxTime\":3600,"
    "\"model\":\"default\"}},"
    "{{\"level\":{},\"minProps\":{},\"maxProds\":{},\"minTime\":3600,\"maxTime\":3600,"
    "\"model\":\"default\"}}]}}";
constexpr int kItemsOfAKind = 3;

constexpr std::string_view kMenu = "UIForm/Canvas_Main";
/// Seconds of game time that the three waves of a heap take to enter the box.
constexpr float kWavesSeconds = 0.4F;

// Equal minimum and maximum fix the heap's size: 150 / 3 gives 50 and 747 / 3 gives 249. A size
// that three does not divide would lose items here and fail DropHeap's count.
std::string Levels() {
    const int small = LevelGame::kSmallHeap / kItemsOfAKind;
    const int large = LevelGame::kLargeHeap / kItemsOfAKind;
    return fmt::format(fmt::runtime(kLevels), kSmallLevel, small, small, kLargeLevel, large, large);
}

// False too while no manager exists yet, or once the form is marked to close.
bool IsOpen(std::string_view path) {
    if (!CUIManager::HasInstance()) return false;
    const CUIForm* form = CUIManager::Instance()->GetUnClosedForm(path);
    return form && !form->IsNeedClose();
}

}  // namespace

// Members are made in declaration order and destroyed in reverse: the host uses the settings and
// folder, the engine also the clock, so those stay above them.
struct LevelGame::Parts {
    Parts()
        : settings(LoadSettings(FindDataFolder(), {"host.openLinks=false", Levels()})),
          host(settings, folder.Path()),
          engine(EngineSetup{FindDataFolder(), folder.Path(), settings, 1}, clock) {
        host.Attach();
        Prefs::Open();
        Prefs::SetInt("gameLevel", kSmallLevel);
        StartGame();
    }

    TemporaryFolder folder;
    SteppedClock clock;
    Settings settings;
    DesktopHost host;
    Engine engine;
};

LevelGame::LevelGame() : m_parts(std::make_unique<Parts>()) {
    for (int frame = 0; !IsOpen(kMenu); ++frame) {
        if (frame > 60 * 60) throw std::runtime_error("the main menu never opened");
        Frame();
    }
    RunFor(1);
}

// Defined here because unique_ptr needs the complete Parts to delete it.
LevelGame::~LevelGame() = default;

void LevelGame::Frame() {
    m_parts->clock.Advance();
    // The clock has already advanced when timing starts, so only RunFrame is measured.
    const auto begun = std::chrono::steady_clock::now();
    m_parts->engine.RunFrame();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
    m_worstFrame = std::max(m_worstFrame, took.count());
}

double LevelGame::TakeWorstFrame() {
    return std::exchange(m_worstFrame, 0);
}

// Part frames round up: about 24 frames for 0.4 s, none for zero.
void LevelGame::RunFor(float seconds) {
    for (float run = 0; run < seconds; run += 1.F / 60) Frame();
}

void LevelGame::DropHeap(int items) {
    if (items != kSmallHeap && items != kLargeHeap) {
        throw std::invalid_argument(fmt::format("no level has a heap of {} items", items));
    }
    PlayerDataManger::Instance().GameLevel(items == kSmallHeap ? kSmallLevel : kLargeLevel);
    if (m_onBoard) {
        GamePlayCtrl::Intance().SpwanItem();
    } else {
        const Ref<Node> play = Scene::Instance().FindByName("PlayBtn");
        if (!play) throw std::runtime_error("the main menu has no play button");
        const Vec2 centre = ScreenRect::Bounds(*play).Center();
        Input::Instance().Push(
            PointerInput{PointerInput::Phase::Down, centre, PointerInput::kMouse});
        // A frame between press and release lets the engine see them apart.
        Frame();
        Input::Instance().Push(PointerInput{PointerInput::Phase::Up, centre, PointerInput::kMouse});
        Frame();
        m_onBoard = true;
    }
    RunFor(kWavesSeconds);
    if (const auto count = static_cast<int>(Bodies().size()); count != items) {
        throw std::runtime_error(fmt::format("the heap has {} items, not {}", count, items));
    }
}

// Rest is tested before each frame, so a heap already asleep runs none and returns 0.
int LevelGame::Settle(float longestSeconds) {
    for (float run = 0; run < longestSeconds && !IsAtRest(); run += 1.F / 60) Frame();
    int awake = 0;
    for (const Ref<RigidBody>& body : Bodies()) {
        if (body->IsSleeping()) continue;
        ++awake;
        body->Sleep();
    }
    return awake;
}

std::vector<Ref<RigidBody>> LevelGame::Bodies() const {
    std::vector<Ref<RigidBody>> items;
    for (const Ref<Node>& top : Scene::Instance().TopNodes()) {
        for (const Ref<RigidBody>& body :
             top->GetComponentsInChildren<RigidBody>(Search::ActiveOnly)) {
            // Kinematic bodies and other tags are left out, so that the count covers the heap
            // alone.
            if (!body->IsKinematic() && body->GetNode().Tag() == "Item") items.push_back(body);
        }
    }
    return items;
}

// True for an empty board as well.
bool LevelGame::IsAtRest() const {
    for (const Ref<RigidBody>& body : Bodies()) {
        if (!body->IsSleeping()) return false;
    }
    return true;
}

}  // namespace plume
