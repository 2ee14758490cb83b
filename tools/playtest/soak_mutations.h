#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace plume {

/// What one mutation did and found.
struct MutationRun {
    /// The damage, in a line.
    std::string what;
    std::string fault;
};

/// Starts the game with a level table from the host, stored entries or settings damaged as the
/// seed chooses, and plays into a level: the game may refuse or fall back, but must neither crash
/// nor let an exception out of a hook.
MutationRun SoakMutation(std::uint64_t seed);

/// Plays the seed's monkey for `actions` from a level, then writes the stored entries, the board
/// and a picture of the screen into `folder`, and answers what it wrote.
nlohmann::json RepeatableRun(std::uint64_t seed, int actions, const std::filesystem::path& folder);

/// Empty when the two folders of `RepeatableRun` hold the same; else what differs.
std::string CompareRepeats(const std::filesystem::path& first, const std::filesystem::path& second);

}  // namespace plume
