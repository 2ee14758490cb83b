// The game: `plume [--set KEY=VALUE]... [--frames COUNT] [--version] [--help]`. With a number of
// frames it runs them without a window.

#include <csignal>
#include <cstdio>
#include <exception>
#include <random>
#include <span>

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/failure.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/window/window.h"
#include "host/desktop_host.h"
#include "screens/loading/loading_screen.h"
#include "app/program.h"

int main(int argc, char** argv) {
    using namespace plume;
    ProgramOptions options;
    try {
        options = ParseProgramOptions(std::span<const char* const>(argv + 1, argv + argc));
    } catch (const DataError& error) {
        fmt::print(stderr, "plume: {}\n", error.what());
        return 2;
    }
    if (options.help) {
        fmt::print("{}", ProgramUsage());
        return 0;
    }
    if (options.version) {
        fmt::print("{}", ProgramVersion());
        return 0;
    }

    try {
        const std::filesystem::path data = FindDataFolder();
        Settings settings = LoadSettings(data, options.settings);
        // Answers for the phone's host layer; it completes the settings, so it comes first, and
        // it outlives the engine.
        DesktopHost host(settings, PlayerFolder());

        const SystemClock clock;
        // Each run of the real game draws afresh, so that no two players get the same default name.
        const std::uint64_t seed =
            (std::uint64_t{std::random_device()()} << 32U) | std::random_device()();
        Engine engine(EngineSetup{data, PlayerFolder(), std::move(settings), seed}, clock);
        // The first screen's pictures are decoded while the window opens.
        LoadingCtrl::Preload();
        host.Attach();
        if (options.frames) {
            StartGame();
            // The window's own loop hears these through the window system.
            std::signal(SIGINT, [](int) { RequestStop(); });
            std::signal(SIGTERM, [](int) { RequestStop(); });
            RunLoop(engine, options.frames);
        } else {
            // The window comes first, so that without a display no game starts.
            Window window(WindowOptions{.placementFile = PlayerFolder() / "window.json",
                                        .iconFile = data / "icon.png"});
            // Without a sound device the game plays on in silence.
            Audio::Instance().OpenDevice();
            StartGame();
            window.Run(engine);
        }
    } catch (const DataError& error) {
        fmt::print(stderr, "plume: {}\n", error.what());
        return 1;
    }
    return EscapedExceptionCount() == 0 ? 0 : 1;
}
