#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plume {

/// What a run of kills found.
struct KillReport {
    int kills = 0;
    /// Frames in the ledger of the run that was not killed.
    int ledgerFrames = 0;
    /// What the player owned after the ledger's first frame and after its last.
    std::string firstWorth;
    std::string lastWorth;
    std::vector<std::string> faults;
};

/// Levels won, each followed by restless play in the menus and the shop, in the script that is
/// killed by default.
inline constexpr int kKillScriptRounds = 3;

/// Plays the seed's script of `rounds` once to its end, keeping the ledger of what the player owned
/// after every frame, then plays it `kills` times more in new folders, each killed with SIGKILL at
/// a random moment and started again: what the restarted game owns must be what the ledger held
/// after the last frame stored, or the one after it, which may have been stored just before the
/// kill. Runs `jobs` kills at once, each in a process of its own.
KillReport SoakKills(std::uint64_t seed, int kills, int jobs, int rounds = kKillScriptRounds);

}  // namespace plume
