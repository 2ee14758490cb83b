// The player's data: its look-ups in the level and reward tables.

#include <algorithm>

#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "framework/core/framework_log.h"
#include "framework/events/key_name.h"
#include "platform/json/json_helper.h"
#include "gameplay/player/config_loader.h"
#include "gameplay/player/encrypted_entries.h"
#include "gameplay/player/player_data.h"

namespace plume {

namespace {

constexpr std::string_view kMissingScene = "档位表中没有这个场景的奖励";
constexpr std::string_view kStarScene = "starRewards";

}  // namespace

void PlayerDataManger::SaveLevelDataMap(const plume::LevelConfigDTO& document) {
    LevelMap.clear();
    for (const LevelData& record : document.Items) LevelMap.emplace(record.level, record);
}

const LevelData* PlayerDataManger::GetLevelData(int level) const {
    const auto found = LevelMap.find(level);
    return found == LevelMap.end() ? nullptr : &found->second;
}

int PlayerDataManger::LevelTime() const {
    int shortest = 0;
    int longest = 0;
    if (const LevelData* record = GetLevelData(GameLevel())) {
        shortest = record->minTime;
        longest = record->maxTime;
    } else if (LevelConfigDTO) {
        shortest = LevelConfigDTO->defaultMinTime;
        longest = LevelConfigDTO->defaultMaxTime;
    }
    return Random::Range(shortest, std::max(shortest, longest) + 1);
}

void PlayerDataManger::SaveRewardMap(plume::UserRewardConfigDTO& document) {
    RewardMap = LoadConigDataMrg::GetRewardMap(document);
}

RewardConfigDTO* PlayerDataManger::GetRewardConfig(std::string_view KeyName) {
    const auto scene = RewardMap.find(KeyName);
    if (scene == RewardMap.end()) {
        Log::Error(kMissingScene);
        return nullptr;
    }
    const auto row = std::ranges::find_if(
        scene->second, [](const RewardConfigDTO* candidate) { return candidate->lifeLimit > 0; });
    return row == scene->second.end() ? nullptr : *row;
}

RewardConfigDTO* PlayerDataManger::GetStarRewardConfig(int level) {
    const int target = Prefs::GetInt(KeyName::StarTarg);
    const auto scene = RewardMap.find(kStarScene);
    if (scene == RewardMap.end()) {
        Log::Error(kMissingScene);
        return nullptr;
    }
    const std::vector<RewardConfigDTO*>& rows = scene->second;
    if (target != 0) {
        const auto row = std::ranges::find_if(rows, [&](const RewardConfigDTO* candidate) {
            return candidate->receiveLevel == target;
        });
        if (row != rows.end()) return *row;
        // The table no longer has the chest that was chosen, as after an update; without a new
        // one the star chest would never open again.
    }
    std::vector<RewardConfigDTO*> open;
    std::ranges::copy_if(rows, std::back_inserter(open), [&](const RewardConfigDTO* candidate) {
        return candidate->unlockMin <= level && level <= candidate->unlockMax;
    });
    if (open.empty()) return nullptr;
    RewardConfigDTO* drawn = open[Random::Range(0, static_cast<int>(open.size()))];
    Prefs::SetInt(KeyName::StarTarg, drawn->receiveLevel);
    return drawn;
}

void PlayerDataManger::CofigUseSucces(RewardConfigDTO& row) {
    --row.lifeLimit;
    if (userRewardConfigDTO)
        PlayerPrefsMgr::Instance().SetString(LoadConigDataMrg::kRewardCopy,
                                             JsonHelper::ObjectToJson(*userRewardConfigDTO));
    Log::Info("档位使用成功：");
}

}  // namespace plume
