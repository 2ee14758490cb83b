// The game: `plume [--set KEY=VALUE]... [--frames COUNT]`.

#include <csignal>
#include <cstdio>
#include <exception>
#include <span>

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/failure.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "framework/shell/game_utility.h"
#include "app/app_components.h"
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

    try {
        const std::filesystem::path data = FindDataFolder();
        Settings settings = Settings::Defaults(data);
        settings.OverrideFrom(PlayerSettingsFile());
        for (const std::string& assignment : options.settings) settings.Override(assignment);

        const SystemClock clock;
        Engine engine(EngineSetup{data, PlayerFolder(), std::move(settings)}, clock);
        RegisterGameComponents(ComponentRegistry::Instance());
        GameUtility::OnGameStartUp(data, PlayerFolder());

        std::signal(SIGINT, [](int) { RequestStop(); });
        std::signal(SIGTERM, [](int) { RequestStop(); });
        LoadFirstScene();
        RunLoop(engine, options.frames);
    } catch (const DataError& error) {
        fmt::print(stderr, "plume: {}\n", error.what());
        return 1;
    }
    return EscapedExceptionCount() == 0 ? 0 : 1;
}
