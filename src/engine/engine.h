#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/core/settings.h"

namespace plume {

/// Everything that a run depends on. The same setup, clock and input give the same game.
struct EngineSetup {
    /// The baked data, which is only read.
    std::filesystem::path dataFolder;
    /// The player's own folder, which holds the preference store.
    std::filesystem::path playerFolder;
    /// Among them the screen's size.
    Settings settings;
    std::uint64_t seed = 1;
};

/// The baked data that came with the running program: "data" beside its folder in a build,
/// "share/plume/data" there once installed.
std::filesystem::path FindDataFolder();

/// One run of the engine: it owns the services and drives the frames. There is one at a time, and
/// it needs no window, graphics context or sound device; those are attached to their services.
class Engine {
public:
    /// The clock must outlive the engine.
    Engine(EngineSetup setup, const Clock& clock);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Quits, if that has not happened yet.
    ~Engine();

    static Engine& Current();
    static bool IsRunning();

    /// Runs one frame, as long as the time that has passed on the clock since the last:
    /// input; `Started` of new components; fixed steps with physics; `Tick`; delayed calls and
    /// routines; tweens; `LateTick`; layout; drawing; destruction; the commit of the preferences.
    void RunFrame();

    /// Tell the components, if the state has changed.
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    /// Tells the components that the run ends, destroys the scene and stores the preferences.
    void Quit();
    /// Whether `Quit` has run: no frame may run after it.
    bool HasQuit() const { return m_hasQuit; }

    const EngineSetup& Setup() const { return m_setup; }

    /// The phone's screen as the settings give it, in pixels; read on the first asking, since
    /// `Screen` is asked many times a frame and a setup may have no screen at all.
    struct ScreenSettings {
        IVec2 size;
        int safeInsetTop = 0;
        int safeInsetBottom = 0;
    };
    const ScreenSettings& GetScreenSettings() const;
    const Clock& GetClock() const { return m_clock; }
    RandomGenerator& GetRandom() { return m_random; }

    /// The rate that the window's loop holds, in frames a second.
    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int rate) { m_targetFrameRate = rate; }

    /// What `Time` reports.
    struct FrameTime {
        float delta = 0;
        double game = 0;
        /// Game time that no fixed step has covered yet.
        double unstepped = 0;
        int count = 0;
    };
    const FrameTime& GetFrameTime() const { return m_time; }

private:
    friend void detail::AdoptSystem(std::unique_ptr<System>, System*&);

    struct AdoptedSystem {
        std::unique_ptr<System> system;
        System** slot;
    };

    void AdvanceTime();
    void RunSystems(void (System::*step)());

    EngineSetup m_setup;
    const Clock& m_clock;
    RandomGenerator m_random;
    std::vector<AdoptedSystem> m_systems;
    mutable std::optional<ScreenSettings> m_screen;
    FrameTime m_time;
    std::chrono::nanoseconds m_lastFrameAt{0};
    int m_targetFrameRate = 60;
    bool m_paused = false;
    bool m_focused = true;
    bool m_hasQuit = false;
};

}  // namespace plume
