#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace plume {

/// What one mutation did and found.
struct MutationRun {
    /// The damage, in a line.
    std::string what;
    std::string fault;
};

/// What a mutation damages.
enum class MutationKind {
    /// The level table that the host hands over.
    HostLevels,
    /// Stored entries, written before the game starts.
    StoredEntries,
    Settings,
    /// A reply of the ranking service.
    RankingReply,
    /// An encrypted copy of the level or reward table in the player's folder.
    StoredTable,
};

inline constexpr MutationKind kMutationKinds[] = {
    MutationKind::HostLevels, MutationKind::StoredEntries, MutationKind::Settings,
    MutationKind::RankingReply, MutationKind::StoredTable};

std::string_view MutationKindName(MutationKind kind);
std::optional<MutationKind> MutationKindNamed(std::string_view name);

/// The longest that one mutation may run, in seconds of real time, before its process is
/// stopped as hung.
inline constexpr unsigned kMutationLimitS = 900;

/// Damages what the kind names as the seed chooses and plays on: the game may refuse or fall
/// back, but must neither crash, hang nor let an exception out of a hook, and the screen that
/// shows the damage must work afterwards. Run it in a process of its own, which it stops after
/// `kMutationLimitS`.
MutationRun SoakMutation(MutationKind kind, std::uint64_t seed);

/// Plays the seed's monkey for `actions` from a level, then writes the stored entries, the board
/// and a picture of the screen into `folder`, and answers what it wrote.
nlohmann::json RepeatableRun(std::uint64_t seed, int actions, const std::filesystem::path& folder);

/// Empty when the two folders of `RepeatableRun` hold the same; else what differs.
std::string CompareRepeats(const std::filesystem::path& first, const std::filesystem::path& second);

}  // namespace plume
