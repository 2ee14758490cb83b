#include "gameplay/player/config_records.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/json/json_members.h"

namespace plume {

namespace {

using JsonMembers::Read;
using JsonMembers::Write;

/// The 23 numbers of a reward row, in the order in which they are written.
constexpr std::array<std::pair<std::string_view, std::int32_t RewardConfigDTO::*>, 23>
    kRewardFields{{
        {"rewardLevel", &RewardConfigDTO::rewardLevel},
        {"receiveLevel", &RewardConfigDTO::receiveLevel},
        {"unlockMin", &RewardConfigDTO::unlockMin},
        {"unlockMax", &RewardConfigDTO::unlockMax},
        {"goldMin", &RewardConfigDTO::goldMin},
        {"goldCoin", &RewardConfigDTO::goldCoin},
        {"goldMax", &RewardConfigDTO::goldMax},
        {"tipsMin", &RewardConfigDTO::tipsMin},
        {"tipsCoin", &RewardConfigDTO::tipsCoin},
        {"tipsMax", &RewardConfigDTO::tipsMax},
        {"orderMin", &RewardConfigDTO::orderMin},
        {"orderCoin", &RewardConfigDTO::orderCoin},
        {"orderMax", &RewardConfigDTO::orderMax},
        {"retractMin", &RewardConfigDTO::retractMin},
        {"retractCoin", &RewardConfigDTO::retractCoin},
        {"retractMax", &RewardConfigDTO::retractMax},
        {"freezeMin", &RewardConfigDTO::freezeMin},
        {"freezeCoin", &RewardConfigDTO::freezeCoin},
        {"freezeMax", &RewardConfigDTO::freezeMax},
        {"liveMin", &RewardConfigDTO::liveMin},
        {"liveCoin", &RewardConfigDTO::liveCoin},
        {"liveMax", &RewardConfigDTO::liveMax},
        {"lifeLimit", &RewardConfigDTO::lifeLimit},
    }};

template <class Record>
void ReadList(const Json& json, std::string_view name, std::vector<Record>& records) {
    // A list that is missing or null leaves the field empty.
    if (JsonMembers::Find(json, name) == nullptr) return;
    records.clear();
    for (const Json* element : JsonMembers::Elements(json, name))
        ReadJson(*element, records.emplace_back());
}

template <class Record>
void WriteList(Json& json, std::string_view name, const std::vector<Record>& records) {
    Json& list = JsonMembers::WriteList(json, name);
    for (const Record& record : records) WriteJson(JsonMembers::AppendObject(list), record);
}

}  // namespace

void ReadJson(const Json& json, LevelData& record) {
    JsonMembers::ExpectObject(json);
    Read(json, "level", record.level);
    Read(json, "minProps", record.minProps);
    Read(json, "maxProds", record.maxProds);
    Read(json, "minTime", record.minTime);
    Read(json, "maxTime", record.maxTime);
    Read(json, "model", record.model);
}

void ReadJson(const Json& json, LevelConfigDTO& record) {
    JsonMembers::ExpectObject(json);
    Read(json, "defaultMinProps", record.defaultMinProps);
    Read(json, "defaultMaxProps", record.defaultMaxProps);
    Read(json, "defaultMinTime", record.defaultMinTime);
    Read(json, "defaultMaxTime", record.defaultMaxTime);
    ReadList(json, "Items", record.Items);
}

void ReadJson(const Json& json, RewardConfigDTO& record) {
    JsonMembers::ExpectObject(json);
    for (const auto& [name, field] : kRewardFields) Read(json, name, record.*field);
}

void ReadJson(const Json& json, RewardSceneDTO& record) {
    JsonMembers::ExpectObject(json);
    Read(json, "forScene", record.forScene);
    Read(json, "rewardLevelList", record.rewardLevelList);
}

void ReadJson(const Json& json, UserRewardConfigDTO& record) {
    JsonMembers::ExpectObject(json);
    ReadList(json, "configList", record.configList);
    ReadList(json, "sceneList", record.sceneList);
}

void WriteJson(Json& json, const LevelData& record) {
    Write(json, "level", record.level);
    Write(json, "minProps", record.minProps);
    Write(json, "maxProds", record.maxProds);
    Write(json, "minTime", record.minTime);
    Write(json, "maxTime", record.maxTime);
    Write(json, "model", record.model);
}

void WriteJson(Json& json, const LevelConfigDTO& record) {
    Write(json, "defaultMinProps", record.defaultMinProps);
    Write(json, "defaultMaxProps", record.defaultMaxProps);
    Write(json, "defaultMinTime", record.defaultMinTime);
    Write(json, "defaultMaxTime", record.defaultMaxTime);
    WriteList(json, "Items", record.Items);
}

void WriteJson(Json& json, const RewardConfigDTO& record) {
    for (const auto& [name, field] : kRewardFields) Write(json, name, record.*field);
}

void WriteJson(Json& json, const RewardSceneDTO& record) {
    Write(json, "forScene", record.forScene);
    Write(json, "rewardLevelList", record.rewardLevelList);
}

void WriteJson(Json& json, const UserRewardConfigDTO& record) {
    WriteList(json, "configList", record.configList);
    WriteList(json, "sceneList", record.sceneList);
}

}  // namespace plume
