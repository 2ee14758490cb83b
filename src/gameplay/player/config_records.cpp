/*
 * Translates the table records to and from JSON through one member list per record. Each list is a
 * template that hands name and field pairs to whatever it is given, a reader or a writer, so both
 * directions share the same names and order. The ReadJson overloads first check that they have an
 * object, then run the list; the WriteJson overloads run it straight away. A new field is thus
 * added in one place and takes effect both ways.
 */
#include "gameplay/player/config_records.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/json/json_members.h"

namespace plume {

namespace {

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

// Each record's members, in the order in which they are written; `Self` is the record, const
// for writing, and `member` a `JsonMembers::Reader` or `Writer`.

template <class Self, class Member>
void LevelDataMembers(Self& record, const Member& member) {
    // The quoted names are the data format: changing one makes tables already stored under the old
    // name lose that value on reading.
    member("level", record.level);
    member("minProps", record.minProps);
    member("maxProds", record.maxProds);
    member("minTime", record.minTime);
    member("maxTime", record.maxTime);
    member("model", record.model);
}

template <class Self, class Member>
void LevelConfigMembers(Self& record, const Member& member) {
    member("defaultMinProps", record.defaultMinProps);
    member("defaultMaxProps", record.defaultMaxProps);
    member("defaultMinTime", record.defaultMinTime);
    member("defaultMaxTime", record.defaultMaxTime);
    member("Items", record.Items);
}

template <class Self, class Member>
void RewardMembers(Self& record, const Member& member) {
    // Each entry pairs a name with a pointer to a member, and `record.*field` is const when the
    // record is. A new number needs an entry and a larger array size; a larger size without the
    // entry would leave a null member pointer, which must not be followed.
    for (const auto& [name, field] : kRewardFields) member(name, record.*field);
}

template <class Self, class Member>
void RewardSceneMembers(Self& record, const Member& member) {
    member("forScene", record.forScene);
    member("rewardLevelList", record.rewardLevelList);
}

template <class Self, class Member>
void UserRewardConfigMembers(Self& record, const Member& member) {
    // Rows and scenes are linked only by tier numbers, so neither list depends on the other while
    // being read.
    member("configList", record.configList);
    member("sceneList", record.sceneList);
}

}  // namespace

void ReadJson(const Json& json, LevelData& record) {
    JsonMembers::ExpectObject(json);
    LevelDataMembers(record, JsonMembers::Reader{json});
}

void ReadJson(const Json& json, LevelConfigDTO& record) {
    JsonMembers::ExpectObject(json);
    LevelConfigMembers(record, JsonMembers::Reader{json});
}

// A row without "lifeLimit", read into a fresh record, keeps 0 and so counts as used up.
void ReadJson(const Json& json, RewardConfigDTO& record) {
    JsonMembers::ExpectObject(json);
    RewardMembers(record, JsonMembers::Reader{json});
}

void ReadJson(const Json& json, RewardSceneDTO& record) {
    JsonMembers::ExpectObject(json);
    RewardSceneMembers(record, JsonMembers::Reader{json});
}

void ReadJson(const Json& json, UserRewardConfigDTO& record) {
    JsonMembers::ExpectObject(json);
    UserRewardConfigMembers(record, JsonMembers::Reader{json});
}

// The const record makes the shared list deduce a const `Self`, so writing cannot alter the
// record.
void WriteJson(Json& json, const LevelData& record) {
    LevelDataMembers(record, JsonMembers::Writer{json});
}

void WriteJson(Json& json, const LevelConfigDTO& record) {
    LevelConfigMembers(record, JsonMembers::Writer{json});
}

void WriteJson(Json& json, const RewardConfigDTO& record) {
    RewardMembers(record, JsonMembers::Writer{json});
}

void WriteJson(Json& json, const RewardSceneDTO& record) {
    RewardSceneMembers(record, JsonMembers::Writer{json});
}

void WriteJson(Json& json, const UserRewardConfigDTO& record) {
    UserRewardConfigMembers(record, JsonMembers::Writer{json});
}

}  // namespace plume
