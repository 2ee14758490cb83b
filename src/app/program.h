#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/settings.h"

namespace plume {

class Engine;

/// What the command line asks of a run.
struct ProgramOptions {
    /// "key=value", in order.
    std::vector<std::string> settings;
    /// Runs so many frames and quits; none runs until the program is told to stop.
    std::optional<int> frames;
    bool help = false;
    bool version = false;
};

/// The options after the program's name. Throws `DataError` with one line for the first that
/// is wrong.
ProgramOptions ParseProgramOptions(std::span<const char* const> arguments);

/// The lines that `--help` prints.
std::string ProgramUsage();
/// The line that `--version` prints.
std::string ProgramVersion();

/// `$XDG_DATA_HOME/plume`, or else ~/.local/share/plume.
std::filesystem::path PlayerFolder();
/// `$XDG_CONFIG_HOME/plume/settings.json`, or else ~/.config/plume/settings.json.
std::filesystem::path PlayerSettingsFile();

/// The defaults in the data, then the player's settings file, then the assignments in order.
/// Throws `DataError` naming the file or the setting that is wrong.
Settings LoadSettings(const std::filesystem::path& dataFolder,
                      const std::vector<std::string>& assignments);

/// The name of the first scene, under "Scenes/".
inline constexpr std::string_view kFirstScene = "Start";

/// Loads the first scene into the running engine. Throws `DataError` if it cannot.
void LoadFirstScene();

/// Starts the game in the running engine, as every way of running it does: names the component
/// classes, fixes the shell's paths, opens the preference store (saying so if a damaged one was
/// set aside) and loads the first scene. Throws `DataError` with a line for the player if the
/// game cannot start.
void StartGame();

/// Runs frames at the engine's target rate until `frames` have run, or until a stop is asked
/// for; then quits the engine.
void RunLoop(Engine& engine, std::optional<int> frames);
/// Asks the loop to stop after its current frame; safe in a signal handler.
void RequestStop();

}  // namespace plume
