#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plume {

class Playtest;

/// Where a long run begins: a player's first start, one well into the game, one with plenty of
/// everything, and one with no life left.
enum class SoakStart { New, LevelThirty, Rich, NoLives };

inline constexpr SoakStart kSoakStarts[] = {SoakStart::New, SoakStart::LevelThirty, SoakStart::Rich,
                                            SoakStart::NoLives};

std::string_view SoakStartName(SoakStart start);
std::optional<SoakStart> SoakStartNamed(std::string_view name);

/// The playtest options that set up the start, for the seed.
std::vector<std::string> SoakArguments(SoakStart start, std::uint64_t seed);

/// What the player owns, with whatever is still owed to them counted in: a kill may leave a
/// reward owed, but never lost or paid twice.
struct PlayerWorth {
    int level = 0;
    int coins = 0;
    int stars = 0;
    int chestStars = 0;
    int hints = 0;
    int undos = 0;
    int freezes = 0;
    int shuffles = 0;
    int removesAds = 0;

    bool operator==(const PlayerWorth&) const = default;
};

/// Reads the running game's worth.
PlayerWorth ReadWorth();
std::string Describe(const PlayerWorth& worth);

/// What is wrong with the running game right now: a count below zero, a row that breaks its
/// rules, a kind on the board that is not a whole number of triples. Empty when all holds.
std::string GameFault();

/// Answers the outside with success from now on, lets what is held arrive, then plays by plain
/// taps from whatever screen is open until a level is won. Empty when one was; else why not.
std::string WinALevel(Playtest& playtest);

/// What a monkey run did and found.
struct MonkeyRun {
    int actions = 0;
    int clockJumps = 0;
    /// The first fault, empty when there was none.
    std::string fault;
};

/// `actions` random actions from the start, with the clock thrown forward and back now and
/// then, checking `GameFault` after each; then `WinALevel`. Stops at the first fault.
MonkeyRun SoakMonkey(SoakStart start, std::uint64_t seed, int actions);

/// The game's memory after a level, and what the scene holds then.
struct MemoryReading {
    /// What the process has in memory, and what of its heap is in use, in KiB: the first grows
    /// with the second, and also with what the allocator keeps free.
    long residentKib = 0;
    long heapKib = 0;
    /// Live in the scene.
    int nodes = 0;
    int components = 0;
};

/// Reads the running game's memory.
MemoryReading ReadMemory();

/// What a campaign did.
struct CampaignRun {
    /// The last level won, 0 before the first.
    int lastWon = 0;
    int taps = 0;
    /// After each level won.
    std::vector<MemoryReading> memory;
    std::string fault;
};

/// Called after each level won, with the level and the memory then.
using LevelWon = std::function<void(int level, const MemoryReading&)>;

/// Plays levels `first` to `last` from the main menu by real taps and no booster, as a player
/// with unlimited lives would.
CampaignRun SoakCampaign(int first, int last, std::uint64_t seed, const LevelWon& won = {});

}  // namespace plume
