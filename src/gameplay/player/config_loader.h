#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gameplay/player/config_records.h"
#include "gameplay/player/player_data.h"

namespace plume {

/// Loads the level and reward tables into the player's data and keeps an encrypted copy of each
/// in the preference store: the level copy holds a table that the host delivered, taken at most
/// once an app version, and the reward copy holds how often each row has been granted. A copy
/// that cannot be read, and a host table that cannot be played, give way to the built-in table,
/// which then becomes the copy. Main thread only.
class LoadConigDataMrg {
public:
    /// The built-in tables, scrambled with the setting "tables.key".
    static constexpr std::string_view kLevelResource = "Data/level";
    static constexpr std::string_view kRewardResource = "Data/reward";
    /// The encrypted entries of the copies, and of the app version of the last reward merge.
    static constexpr std::string_view kLevelCopy = "local_level_config_json";
    static constexpr std::string_view kRewardCopy = "local_reward_config_json";
    static constexpr std::string_view kMergedVersion = "App_Version";

    /// Loads the reward table, merging the built-in one in after an app update; at start, before
    /// the level table.
    void LoadUserRewardFromLocal();
    /// Forgets the level copy of an earlier app version, then loads the level table; at start.
    void LoadLevelData();
    /// Chooses the level table: the stored copy once there is one, else the host's, else the
    /// built-in one. At start and at the start of every level. The argument is not used.
    void SaveLevelData(std::string_view jsons = {});

    /// Forgets the level copy when the app's version code differs from the one it was kept for.
    void CheckVersion();
    /// After an app update, replaces the stored reward rows by the built-in ones, keeping used up
    /// what the player used up; a used-up row of tier 6 may then be granted 9999 more times.
    void DataCheck();
    /// Sets how often the scene's rows of the tier may still be granted: 9999 for tier 6, else 0.
    static void UpdatNewData(UserRewardConfigDTO& document, std::string_view forScene,
                             int reward_level);
    /// The scene map of the document, pointing into it.
    static RewardSceneMap GetRewardMap(UserRewardConfigDTO& document);
    /// The map's rows of the scene; none if it has no such scene.
    static std::vector<RewardConfigDTO*> GetRewardConfig(std::string_view KeyName,
                                                         const RewardSceneMap& map);
    /// The JSON text of the built-in level table; "" when it is missing.
    static std::string LevelJson();
    static std::string RewardJson();

    /// A level table, kinds capped at their themes' models; none, with the reason in the game's
    /// log, unless it parses and can be played.
    static std::optional<LevelConfigDTO> ReadLevelConfig(std::string_view json);
    /// A reward table; none, with the reason in the game's log, unless it parses.
    static std::optional<UserRewardConfigDTO> ReadRewardConfig(std::string_view json);

    /// The scene maps of the built-in and the stored reward tables during the last merge.
    RewardSceneMap NewConfigDTOMap;
    RewardSceneMap OldConfigDTOMap;

private:
    /// The built-in level table, now also the stored copy.
    std::optional<LevelConfigDTO> StoreBuiltInLevels();
    /// The level table from the host, stored as the copy; none if there is no playable one.
    std::optional<LevelConfigDTO> TakeHostLevels();
    void Adopt(std::optional<LevelConfigDTO> document);

    /// The tables that the merge's maps point into.
    UserRewardConfigDTO m_newConfig;
    UserRewardConfigDTO m_oldConfig;
};

}  // namespace plume
