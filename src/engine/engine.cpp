#include "engine/engine.h"

#include <algorithm>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/schedule.h"

namespace plume {

namespace {

Engine* g_current = nullptr;

}  // namespace

namespace detail {

void AdoptSystem(std::unique_ptr<System> system, System*& slot) {
    Engine& engine = Engine::Current();
    slot = system.get();
    engine.m_systems.push_back({std::move(system), &slot});
}

}  // namespace detail

namespace Random {

int Range(int min, int end) {
    return Engine::Current().GetRandom().Range(min, end);
}

float Range(float min, float max) {
    return Engine::Current().GetRandom().Range(min, max);
}

}  // namespace Random

std::filesystem::path FindDataFolder() {
    const std::filesystem::path prefix = ProgramFolder().parent_path();
    // A build keeps the data beside the program's folder; an installed game under share.
    std::filesystem::path beside = prefix / "data";
    std::error_code error;
    if (std::filesystem::is_directory(beside, error)) return beside;
    return prefix / "share" / "plume" / "data";
}

Engine::Engine(EngineSetup setup, const Clock& clock)
    : m_setup(std::move(setup)), m_clock(clock), m_random(m_setup.seed) {
    Expect(!g_current, "only one engine runs at a time");
    g_current = this;
    m_lastFrameAt = m_clock.Elapsed();
    RegisterEngineComponents(ComponentRegistry::Instance());
}

Engine::~Engine() {
    Quit();
    // The latest service may need the earlier ones while it goes.
    while (!m_systems.empty()) {
        AdoptedSystem last = std::move(m_systems.back());
        m_systems.pop_back();
        *last.slot = nullptr;
        last.system.reset();
    }
    g_current = nullptr;
}

const Engine::ScreenSettings& Engine::GetScreenSettings() const {
    if (!m_screen) {
        const Settings& settings = m_setup.settings;
        const auto number = [&settings](std::string_view key) {
            return static_cast<int>(settings.Number(key));
        };
        m_screen = ScreenSettings{{number("screen.width"), number("screen.height")},
                                  number("screen.safe_inset_top"),
                                  number("screen.safe_inset_bottom")};
    }
    return *m_screen;
}

Engine& Engine::Current() {
    Expect(g_current != nullptr, "an engine is running");
    return *g_current;
}

bool Engine::IsRunning() {
    return g_current != nullptr;
}

void Engine::AdvanceTime() {
    const std::chrono::nanoseconds now = m_clock.Elapsed();
    const double seconds = std::chrono::duration<double>(now - m_lastFrameAt).count();
    m_lastFrameAt = now;
    m_time.delta = std::clamp(static_cast<float>(seconds), 0.0F, Time::kLongestFrame);
    m_time.game += m_time.delta;
    m_time.unstepped += m_time.delta;
    ++m_time.count;
}

void Engine::RunSystems(void (System::*step)()) {
    // A system that is created during the step takes part from the next step on.
    const std::size_t count = m_systems.size();
    for (std::size_t i = 0; i < count; ++i) {
        System& system = *m_systems[i].system;
        Guarded("a service", [&] { (system.*step)(); });
    }
}

void Engine::RunFrame() {
    Expect(!m_hasQuit, "no frame runs after the engine has quit");
    AdvanceTime();
    RunSystems(&System::BeginFrame);
    if (Scene* scene = Scene::Existing()) scene->StartNewComponents();
    while (m_time.unstepped >= Time::kFixedStep) {
        m_time.unstepped -= Time::kFixedStep;
        if (Scene* scene = Scene::Existing()) scene->FixedTick();
        RunSystems(&System::FixedStep);
    }
    RunSystems(&System::BeforeTick);
    if (Scene* scene = Scene::Existing()) scene->Tick();
    if (Schedule* schedule = Schedule::Existing()) schedule->RunDue();
    RunSystems(&System::Animate);
    if (Scene* scene = Scene::Existing()) scene->LateTick();
    RunSystems(&System::Layout);
    RunSystems(&System::Present);
    if (Schedule* schedule = Schedule::Existing()) schedule->RunEndOfFrame();
    if (Scene* scene = Scene::Existing()) scene->DestroyDoomed();
    RunSystems(&System::EndFrame);
}

void Engine::SetPaused(bool paused) {
    if (paused == m_paused) return;
    m_paused = paused;
    if (Scene* scene = Scene::Existing()) scene->AnnouncePaused(paused);
}

void Engine::SetFocused(bool focused) {
    if (focused == m_focused) return;
    m_focused = focused;
    if (Scene* scene = Scene::Existing()) scene->AnnounceFocused(focused);
}

void Engine::Quit() {
    if (m_hasQuit) return;
    m_hasQuit = true;
    if (Scene* scene = Scene::Existing()) {
        scene->AnnounceQuitting();
        scene->DestroyEverything();
    }
    RunSystems(&System::EndFrame);
}

}  // namespace plume
