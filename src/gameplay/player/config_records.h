#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

// The records of the level and reward tables. They are read and written as JSON objects whose
// members carry the field names, in the order of the fields, compact. On reading, other members
// are passed over and a missing or null member leaves the field as it is.

namespace plume {

/// One level's record. Its member for the most kinds is `maxProds`, unlike the document's
/// `defaultMaxProps`.
struct LevelData {
    static constexpr std::string_view kTypeName = "LevelData";

    std::int32_t level = 0;
    /// Fewest and most item kinds; each kind comes three times.
    std::int32_t minProps = 0;
    std::int32_t maxProds = 0;
    /// Shortest and longest time limit, in seconds.
    std::int32_t minTime = 0;
    std::int32_t maxTime = 0;
    /// The item theme: "default", "christmas" or "eggs".
    std::string model;
};

/// The level table: defaults for a level that has no record, and the records.
struct LevelConfigDTO {
    static constexpr std::string_view kTypeName = "LevelConfigDTO";

    std::int32_t defaultMinProps = 0;
    std::int32_t defaultMaxProps = 0;
    /// Seconds.
    std::int32_t defaultMinTime = 0;
    std::int32_t defaultMaxTime = 0;
    std::vector<LevelData> Items;
};

/// One reward row. Each reward has a fixed amount (`...Coin`), to which a random amount from
/// `...Min` to `...Max` is added when both are above 0.
struct RewardConfigDTO {
    static constexpr std::string_view kTypeName = "RewardConfigDTO";

    /// The row's tier, by which scenes refer to it; several rows may share one.
    std::int32_t rewardLevel = 0;
    /// The level (level chests) or the star total (star chests) at which the chest is due.
    std::int32_t receiveLevel = 0;
    /// The levels, both included, at which a star-chest row may be drawn.
    std::int32_t unlockMin = 0;
    std::int32_t unlockMax = 0;
    /// Coins.
    std::int32_t goldMin = 0;
    std::int32_t goldCoin = 0;
    std::int32_t goldMax = 0;
    /// Hint boosters.
    std::int32_t tipsMin = 0;
    std::int32_t tipsCoin = 0;
    std::int32_t tipsMax = 0;
    /// Shuffle boosters.
    std::int32_t orderMin = 0;
    std::int32_t orderCoin = 0;
    std::int32_t orderMax = 0;
    /// Undo boosters.
    std::int32_t retractMin = 0;
    std::int32_t retractCoin = 0;
    std::int32_t retractMax = 0;
    /// Freeze boosters.
    std::int32_t freezeMin = 0;
    std::int32_t freezeCoin = 0;
    std::int32_t freezeMax = 0;
    /// `liveCoin` is minutes of unlimited lives; the other two are carried, not used.
    std::int32_t liveMin = 0;
    std::int32_t liveCoin = 0;
    std::int32_t liveMax = 0;
    /// How many more times the row can be granted; 0 means used up.
    std::int32_t lifeLimit = 0;
};

/// A place that grants rewards, and the tiers of the rows that it uses, in its order.
struct RewardSceneDTO {
    static constexpr std::string_view kTypeName = "RewardSceneDTO";

    /// "levelRewards" for the level chests, "starRewards" for the star chests.
    std::string forScene;
    std::vector<std::int32_t> rewardLevelList;
};

/// The reward table: all rows, and the scenes that use them.
struct UserRewardConfigDTO {
    static constexpr std::string_view kTypeName = "UserRewardConfigDTO";

    std::vector<RewardConfigDTO> configList;
    std::vector<RewardSceneDTO> sceneList;
};

void ReadJson(const Json& json, LevelData& record);
void ReadJson(const Json& json, LevelConfigDTO& record);
void ReadJson(const Json& json, RewardConfigDTO& record);
void ReadJson(const Json& json, RewardSceneDTO& record);
void ReadJson(const Json& json, UserRewardConfigDTO& record);
void WriteJson(Json& json, const LevelData& record);
void WriteJson(Json& json, const LevelConfigDTO& record);
void WriteJson(Json& json, const RewardConfigDTO& record);
void WriteJson(Json& json, const RewardSceneDTO& record);
void WriteJson(Json& json, const UserRewardConfigDTO& record);

}  // namespace plume
