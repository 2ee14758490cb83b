/*
 * Picks the level and reward tables from stored copies, the host or the built-in resources, and
 * hands them to the player's data. Each level path ends in Adopt, which changes nothing when it
 * gets no table. A plain preference flag tells a copy that came from the host from one that was
 * filled with the built-in table, and it must change together with the copy. Rewards take a path
 * of their own: DataCheck may first rewrite the stored copy, which is then read like any other.
 */
#include "gameplay/player/config_loader.h"

#include <exception>
#include <utility>

#include <fmt/core.h>

#include "engine/content/resources.h"
#include "engine/core/failure.h"
#include "engine/core/settings.h"
#include "engine/storage/preferences.h"
#include "framework/core/framework_log.h"
#include "platform/host/ads_bridge.h"
#include "platform/host/analytics_bridge.h"
#include "platform/json/json_helper.h"
#include "gameplay/player/encrypted_entries.h"
#include "gameplay/player/level_table_rules.h"
#include "gameplay/player/table_scrambling.h"

namespace plume {

namespace {

// Plain entries.
constexpr std::string_view kLevelCopyVersion = "localVersion";
// Nonzero once a host table has become the copy; while it is 0, SaveLevelData may still ask the
// host.
constexpr std::string_view kHostLevelsStored = "save_level_config_json";

/// Installs that began at this version or before never take the host's level table.
constexpr int kLastRawVersionWithoutHostLevels = 10;

/// The tier whose used-up rows come back after an update.
constexpr int kRepeatingTier = 6;
constexpr int kRepeatingTierUses = 9999;

/// The stored copy, or "" when there is none or it does not decrypt.
std::string ReadCopy(std::string_view key) {
    // An entry that does not decrypt makes GetString throw. Turned into "", it looks to the
    // callers like an absent copy and leads them to the built-in table.
    try {
        return PlayerPrefsMgr::Instance().GetString(key, "");
    } catch (const DataError& error) {
        Log::Error(error.what());
        return {};
    }
}

std::string BuiltInText(std::string_view path) {
    const std::shared_ptr<TextResource> text = Resources::Load<TextResource>(path);
    if (!text) return {};
    return UnscrambleTable(text->Text(), Settings::Current().Text("tables.key"));
}

// The player's profile decides when there is one; the platform's answer serves only without it.
int CurrentVersionCode() {
    if (const Utile* profile = PlayerDataManger::Utile()) return profile->appVersion;
    return DirarOdidIze::AppVersion();
}

}  // namespace

std::string LoadConigDataMrg::LevelJson() {
    return BuiltInText(kLevelResource);
}

std::string LoadConigDataMrg::RewardJson() {
    return BuiltInText(kRewardResource);
}

std::optional<LevelConfigDTO> LoadConigDataMrg::ReadLevelConfig(std::string_view json) {
    std::optional<LevelConfigDTO> document = JsonHelper::JsonToObject<LevelConfigDTO>(json);
    if (!document) return std::nullopt;
    if (const std::optional<std::string> fault = LevelConfigFault(*document)) {
        Log::Error(fmt::format("The level table cannot be played: {}", *fault));
        return std::nullopt;
    }
    CapKindsAtModels(*document);
    return document;
}

std::optional<UserRewardConfigDTO> LoadConigDataMrg::ReadRewardConfig(std::string_view json) {
    return JsonHelper::JsonToObject<UserRewardConfigDTO>(json);
}

void LoadConigDataMrg::CheckVersion() {
    const int stored = Prefs::GetInt(kLevelCopyVersion);
    const int current = CurrentVersionCode();
    Log::Info(fmt::format("localVersion:{} version:{}", stored, current));
    // Tests for a difference, not for a higher number, so going back to an older version drops the
    // copy too.
    if (stored == current) return;
    Prefs::SetInt(kLevelCopyVersion, current);
    PlayerPrefsMgr::Instance().SetString(kLevelCopy, "");
    // The flag has to fall with the copy. Left at 1, it would keep SaveLevelData on the emptied
    // copy and then the built-in table, and the host would not be asked for this version.
    Prefs::SetInt(kHostLevelsStored, 0);
}

void LoadConigDataMrg::LoadLevelData() {
    CheckVersion();
    std::string text = ReadCopy(kLevelCopy);
    if (text.empty()) {
        text = LevelJson();
        PlayerPrefsMgr::Instance().SetString(kLevelCopy, text);
    }
    // Here SaveLevelData makes the choice, and finds the copy already filled. The other branch
    // uses the copy without turning to the host.
    if (!PlayerDataManger::VantorBuild) {
        SaveLevelData();
        return;
    }
    std::optional<LevelConfigDTO> document = ReadLevelConfig(text);
    Adopt(document ? std::move(document) : StoreBuiltInLevels());
}

void LoadConigDataMrg::SaveLevelData(std::string_view /*jsons*/) {
    std::optional<LevelConfigDTO> document;
    try {
        // A copy filled from the built-in table leaves the flag at 0, so it does not stop the host
        // from being asked. Raw version 10 stays with the copy, while 11 goes on to the host until
        // a table of its own is stored.
        if (Prefs::GetInt(kHostLevelsStored) != 0 ||
            DirarOdidIze::AppRawVersion() <= kLastRawVersionWithoutHostLevels) {
            const std::string text = ReadCopy(kLevelCopy);
            if (!text.empty()) document = ReadLevelConfig(text);
            if (!document) document = StoreBuiltInLevels();
        } else {
            document = TakeHostLevels();
        }
    } catch (const std::exception& error) {
        // The error that TakeHostLevels throws for an unplayable table ends here. The built-in
        // table is stored without setting the flag, so a later call can try the host again.
        Log::Error(fmt::format("The host's level table is not used: {}", error.what()));
        document = StoreBuiltInLevels();
    }
    Adopt(std::move(document));
}

std::optional<LevelConfigDTO> LoadConigDataMrg::TakeHostLevels() {
    const std::string remote = RadirAza::LevelConfig();
    // Nothing is stored, so the host is asked again at the next level.
    if (remote.empty()) return ReadLevelConfig(LevelJson());
    std::optional<LevelConfigDTO> document = ReadLevelConfig(remote);
    if (!document) throw DataError("it cannot be read or played");
    // Stored only after the table has passed the checks, and before the flag is set: if this write
    // throws, the flag stays 0 and does not vouch for a copy that was not written.
    PlayerPrefsMgr::Instance().SetString(kLevelCopy, remote);
    Prefs::SetInt(kHostLevelsStored, 1);
    return document;
}

std::optional<LevelConfigDTO> LoadConigDataMrg::StoreBuiltInLevels() {
    const std::string text = LevelJson();
    PlayerPrefsMgr::Instance().SetString(kLevelCopy, text);
    return ReadLevelConfig(text);
}

void LoadConigDataMrg::Adopt(std::optional<LevelConfigDTO> document) {
    if (!document) {
        Log::Error("The built-in level table cannot be read; the levels stay as they were");
        return;
    }
    PlayerDataManger& data = PlayerDataManger::Instance();
    data.LevelConfigDTO = std::move(document);
    // Works on the table in its lasting place, since the local one was emptied by the move.
    data.SaveLevelDataMap(*data.LevelConfigDTO);
}

void LoadConigDataMrg::LoadUserRewardFromLocal() {
    // Must come before the copy is read, because the merge may replace it.
    DataCheck();
    std::optional<UserRewardConfigDTO> document;
    if (const std::string text = ReadCopy(kRewardCopy); !text.empty())
        document = ReadRewardConfig(text);
    if (!document) {
        const std::string text = RewardJson();
        PlayerPrefsMgr::Instance().SetString(kRewardCopy, text);
        document = ReadRewardConfig(text);
    }
    PlayerDataManger& data = PlayerDataManger::Instance();
    // When even the built-in table does not read, the rewards become an empty table, whereas Adopt
    // keeps the old levels.
    data.userRewardConfigDTO = document ? std::move(*document) : UserRewardConfigDTO{};
    data.SaveRewardMap(*data.userRewardConfigDTO);
}

void LoadConigDataMrg::DataCheck() {
    PlayerPrefsMgr& entries = PlayerPrefsMgr::Instance();
    const std::string version = std::to_string(DirarOdidIze::AppVersion());
    if (version == ReadCopy(kMergedVersion)) return;

    std::optional<UserRewardConfigDTO> fresh = ReadRewardConfig(RewardJson());
    if (!fresh) return;
    m_newConfig = std::move(*fresh);
    // The map holds pointers into m_newConfig, so it is built after the move and goes stale once
    // that table is replaced.
    NewConfigDTOMap = GetRewardMap(m_newConfig);

    const std::string stored = ReadCopy(kRewardCopy);
    // Nothing has been granted yet; the merge runs again at the next start.
    if (stored.empty()) return;
    // A copy that does not read can tell nothing of what was used, and is replaced whole.
    std::optional<UserRewardConfigDTO> old = ReadRewardConfig(stored);
    m_oldConfig = old ? std::move(*old) : UserRewardConfigDTO{};
    OldConfigDTOMap = GetRewardMap(m_oldConfig);

    // Only rows at 0 are carried over, and by tier: one used-up row of tier 3 sets all the scene's
    // new rows of tier 3 to 0. An old row with 2 grants left takes the built-in count again.
    for (const RewardSceneDTO& scene : m_oldConfig.sceneList)
        for (const RewardConfigDTO* row : GetRewardConfig(scene.forScene, OldConfigDTOMap))
            if (row->lifeLimit == 0) UpdatNewData(m_newConfig, scene.forScene, row->rewardLevel);

    entries.SetString(kMergedVersion, version);
    entries.SetString(kRewardCopy, JsonHelper::ObjectToJson(m_newConfig));
}

void LoadConigDataMrg::UpdatNewData(UserRewardConfigDTO& document, std::string_view forScene,
                                    int reward_level) {
    // The map is const but its pointers are not, so writing through them changes the document
    // itself.
    const RewardSceneMap map = GetRewardMap(document);
    for (RewardConfigDTO* row : GetRewardConfig(forScene, map))
        if (row->rewardLevel == reward_level)
            row->lifeLimit = reward_level == kRepeatingTier ? kRepeatingTierUses : 0;
}

RewardSceneMap LoadConigDataMrg::GetRewardMap(UserRewardConfigDTO& document) {
    RewardSceneMap map;
    for (const RewardSceneDTO& scene : document.sceneList) {
        std::vector<RewardConfigDTO*> rows;
        // The scene's tier order leads and the table's order follows within a tier: tiers {2, 1}
        // over rows of tiers 1, 2, 2 give both rows of tier 2, then the row of tier 1. A row used
        // by two scenes is shared, and so is its count. Adding or removing rows in configList
        // makes these pointers invalid.
        for (const int tier : scene.rewardLevelList)
            for (RewardConfigDTO& row : document.configList)
                if (row.rewardLevel == tier) rows.push_back(&row);
        map.emplace(scene.forScene, std::move(rows));
    }
    return map;
}

std::vector<RewardConfigDTO*> LoadConigDataMrg::GetRewardConfig(std::string_view KeyName,
                                                                const RewardSceneMap& map) {
    const auto found = map.find(KeyName);
    // An unknown scene gives an empty list, so the callers' loops simply do nothing.
    return found == map.end() ? std::vector<RewardConfigDTO*>{} : found->second;
}

}  // namespace plume
