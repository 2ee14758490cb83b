/*
 * Turns the command line, the environment and the settings into a running game. `StartGame` needs
 * an engine that is already current, since it takes the folders from that engine's setup.
 * `RunLoop` then drives the frames without a window, and one flag carries a stop request from a
 * signal handler to it. A wrong argument or a missing first scene leaves as a `DataError`, which
 * the caller prints.
 */
#include "app/program.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <fmt/core.h>

#include "engine/core/arguments.h"
#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "framework/shell/game_utility.h"
#include "gameplay/player/encrypted_entries.h"
#include "app/app_components.h"
#include "app/game_states.h"
#include "app/version.h"

namespace plume {

namespace {

// Atomic because a signal handler writes it while the loop reads it. Nothing sets it back to
// false, so a stop asked for early ends the loop before its first frame.
std::atomic<bool> g_stopRequested = false;

// A variable that is set but empty counts as unset. With HOME as /home/player and no
// XDG_DATA_HOME, `PlayerFolder` gives /home/player/.local/share/plume; without HOME too, the path
// starts at the working directory.
std::filesystem::path FromEnvironment(const char* variable, const char* fallbackUnderHome) {
    if (const char* value = std::getenv(variable); value && *value) return value;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / fallbackUnderHome;
}

}  // namespace

ProgramOptions ParseProgramOptions(std::span<const char* const> arguments) {
    ProgramOptions options;
    ArgumentReader reader(arguments);
    while (const std::optional<std::string_view> argument = reader.Next()) {
        if (argument == "--set") {
            auto [key, value] = reader.Assignment();
            // Repeated assignments pile up in order, while a repeated `--frames` keeps the last
            // count.
            options.settings.push_back(fmt::format("{}={}", key, value));
        } else if (argument == "--frames") {
            const std::string_view count = reader.Value();
            const std::optional<int> frames = ParseInt(count);
            // Zero is allowed: the game starts, runs no frame and quits.
            if (!frames || *frames < 0) {
                throw DataError(fmt::format("--frames takes a number of frames, not {}", count));
            }
            options.frames = frames;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else {
            throw DataError(fmt::format("unknown option {}", *argument));
        }
    }
    return options;
}

std::string ProgramUsage() {
    return "usage: plume [--set KEY=VALUE]... [--frames COUNT]\n"
           "  --set KEY=VALUE  overrides a setting\n"
           "  --frames COUNT   runs so many frames without a window, then quits\n"
           "  --version        prints the version\n"
           "  --help           prints this\n";
}

std::string ProgramVersion() {
    return fmt::format("plume {}\n", kGameVersion);
}

std::filesystem::path PlayerFolder() {
    return FromEnvironment("XDG_DATA_HOME", ".local/share") / "plume";
}

std::filesystem::path PlayerSettingsFile() {
    return FromEnvironment("XDG_CONFIG_HOME", ".config") / "plume" / "settings.json";
}

Settings LoadSettings(const std::filesystem::path& dataFolder,
                      const std::vector<std::string>& assignments) {
    Settings settings = Settings::Defaults(dataFolder);
    settings.OverrideFrom(PlayerSettingsFile());
    // The assignments come last, so the command line wins over the player's file.
    for (const std::string& assignment : assignments) settings.Override(assignment);
    return settings;
}

void LoadFirstScene() {
    if (!Scene::Instance().Load(kFirstScene)) {
        throw DataError(fmt::format("the first scene, Scenes/{}, is missing", kFirstScene));
    }
}

// The order matters: the component classes and the states are declared before the scene is loaded,
// and the store is opened before the stored entries are touched.
void StartGame() {
    const EngineSetup& setup = Engine::Current().Setup();
    RegisterGameComponents(ComponentRegistry::Instance());
    CGameStateMgr::DeclareStates(kGameStates);
    GameUtility::OnGameStartUp(setup.dataFolder, setup.playerFolder);
    Prefs::Open();
    if (const std::filesystem::path aside = Prefs::DamagedStore(); !aside.empty()) {
        LogWarning("The saved progress was damaged; it was kept as {}, and a new one was begun.",
                   aside.string());
    }
    // A wrong key of the stored entries stops the start here, with its line, rather than out of
    // the framework's first hook, which would leave a game that shows nothing.
    PlayerPrefsMgr::Instance();
    LoadFirstScene();
}

void RunLoop(Engine& engine, std::optional<int> frames) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point next = Clock::now();
    // Without a count only the stop flag ends the loop. It is read between frames, so a frame is
    // never cut short.
    for (int run = 0; !frames || run < *frames; ++run) {
        if (g_stopRequested) break;
        engine.RunFrame();
        // A target of zero or less is paced as one frame a second, which also keeps the division
        // below from a zero divisor.
        const int rate = std::max(1, engine.TargetFrameRate());
        // The step is added to the last deadline and not to the present time, so the frame's own
        // work is absorbed: at 60 frames a second the step is about 16.7 ms, and after 10 ms of
        // work the sleep is about 6.7 ms.
        next +=
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        // After a stall the loop starts again from now rather than rushing to catch up.
        if (next < Clock::now()) next = Clock::now();
        std::this_thread::sleep_until(next);
    }
    engine.Quit();
}

// Only stores to the flag, because a signal handler may not lock, allocate or log.
void RequestStop() {
    g_stopRequested = true;
}

}  // namespace plume
