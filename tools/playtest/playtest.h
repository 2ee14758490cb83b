#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plume {

/// How a scripted run is set up; see `PlaytestUsage`.
struct PlaytestOptions {
    /// The player's folder; none makes a new temporary one.
    std::optional<std::filesystem::path> dataDir;
    std::uint64_t seed = 1;
    /// "key=value", in order; `--screen` adds its two.
    std::vector<std::string> settings;
    /// Wall clock and network time at the first frame.
    std::optional<std::int64_t> now;
    /// Entries written to the store before the game starts.
    std::vector<std::pair<std::string, int>> intPrefs;
    std::vector<std::pair<std::string, std::string>> textPrefs;
    /// The file of commands; none reads them from standard input.
    std::optional<std::filesystem::path> script;
};

/// Reads the options after the program's name. Throws `DataError` with one line for the first
/// that is wrong.
PlaytestOptions ParsePlaytestOptions(std::span<const char* const> arguments);
PlaytestOptions ParsePlaytestOptions(const std::vector<std::string>& arguments);
std::string PlaytestUsage();

/// The scripted player: the real game, whole, with no display, on a clock that moves a sixtieth
/// of a second a frame and as fast as the machine allows. Each command is a line of text and
/// each answer a line of JSON that holds "ok", and "error" when that is false. Stories in tests
/// use this class directly; the `playtest` program reads the commands from a file or a pipe.
class Playtest {
public:
    /// Starts the game. Throws `DataError` if it cannot start.
    explicit Playtest(PlaytestOptions options);
    Playtest(const Playtest&) = delete;
    Playtest& operator=(const Playtest&) = delete;
    ~Playtest();

    /// Carries out one command and answers it. Never throws: a command that fails says so.
    std::string Run(std::string_view command);

    /// Called after every frame of the game, once the frame's writes are stored; none by default.
    void OnFrame(std::function<void()> observer);

    /// Whether `quit` has ended the game; no command runs after it.
    bool HasQuit() const;
    /// Ends the game in order, if `quit` has not; returns the program's exit code: 1 if an
    /// exception left a hook, a timer or the framework's update during the run, else 0.
    int Finish();

private:
    struct Game;
    std::unique_ptr<Game> m_game;
};

}  // namespace plume
