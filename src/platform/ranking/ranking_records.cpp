/*
 * Writes the records of the ranking protocol to JSON and reads the list and its rows back. The
 * request records are written member by member. The two list records pass through a shared member
 * function in both directions, so the names and order used for writing and reading cannot drift
 * apart.
 */
#include "platform/ranking/ranking_records.h"

#include <nlohmann/json.hpp>

#include "platform/json/json_members.h"

namespace plume {

using JsonMembers::Write;

namespace {

// The members of the records that are also read, listed once for reading and writing; `Self` is
// the record, const for writing, and `member` a `JsonMembers::Reader` or `Writer`.

template <class Self, class Member>
void RankRowMembers(Self& record, const Member& member) {
    member("country", record.country);
    member("score", record.score);
    member("userName", record.userName);
    member("mobileId", record.mobileId);
}

template <class Self, class Member>
void RankListMembers(Self& record, const Member& member) {
    member("rankList", record.rankList);
}

}  // namespace

// A member added to the struct stays off the wire until it gets a line here. The calls run in wire
// order, so the place of a new line matters too.
void WriteJson(Json& json, const Mobile& record) {
    Write(json, "userId", record.userId);
    Write(json, "userToken", record.userToken);
    Write(json, "macMd5", record.macMd5);
    Write(json, "packageName", record.packageName);
    Write(json, "appVersion", record.appVersion);
    Write(json, "appRawVersion", record.appRawVersion);
    Write(json, "appVersionName", record.appVersionName);
    Write(json, "mobileId", record.mobileId);
    Write(json, "mediaSource", record.mediaSource);
    Write(json, "adCampaign", record.adCampaign);
    Write(json, "adGroup", record.adGroup);
    Write(json, "adSet", record.adSet);
    Write(json, "os", record.os);
    Write(json, "osVersion", record.osVersion);
    Write(json, "phoneModel", record.phoneModel);
    Write(json, "screenInch", record.screenInch);
    Write(json, "screenWH", record.screenWH);
    Write(json, "dpi", record.dpi);
    Write(json, "isUpgradeUser", record.isUpgradeUser);
    Write(json, "country", record.country);
    Write(json, "lang", record.lang);
    Write(json, "installDays", record.installDays);
    Write(json, "netType", record.netType);
}

// The score goes out as a number here, while a row of the list carries it as text.
void WriteJson(Json& json, const RankInputAgr& record) {
    Write(json, "userName", record.userName);
    Write(json, "score", record.score);
    Write(json, "rankName", record.rankName);
}

void WriteJson(Json& json, const UpdatName& record) {
    Write(json, "userName", record.userName);
}

void WriteJson(Json& json, const RankCofigDTO& record) {
    // The record is const here, so Self deduces to a const type and the shared function cannot
    // change it.
    RankRowMembers(record, JsonMembers::Writer{json});
}

void WriteJson(Json& json, const RankDTO& record) {
    RankListMembers(record, JsonMembers::Writer{json});
}

// The shape is checked before any member is looked up.
void ReadJson(const Json& json, RankCofigDTO& record) {
    JsonMembers::ExpectObject(json);
    RankRowMembers(record, JsonMembers::Reader{json});
}

void ReadJson(const Json& json, RankDTO& record) {
    JsonMembers::ExpectObject(json);
    RankListMembers(record, JsonMembers::Reader{json});
}

}  // namespace plume
