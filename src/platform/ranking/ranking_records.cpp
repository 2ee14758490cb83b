#include "platform/ranking/ranking_records.h"

#include <nlohmann/json.hpp>

#include "platform/json/json_members.h"

namespace plume {

using JsonMembers::Read;
using JsonMembers::Write;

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

void WriteJson(Json& json, const RankInputAgr& record) {
    Write(json, "userName", record.userName);
    Write(json, "score", record.score);
    Write(json, "rankName", record.rankName);
}

void WriteJson(Json& json, const UpdatName& record) {
    Write(json, "userName", record.userName);
}

void WriteJson(Json& json, const RankCofigDTO& record) {
    Write(json, "country", record.country);
    Write(json, "score", record.score);
    Write(json, "userName", record.userName);
    Write(json, "mobileId", record.mobileId);
}

void WriteJson(Json& json, const RankDTO& record) {
    Json& list = JsonMembers::WriteList(json, "rankList");
    for (const RankCofigDTO& row : record.rankList) WriteJson(JsonMembers::AppendObject(list), row);
}

void ReadJson(const Json& json, RankCofigDTO& record) {
    JsonMembers::ExpectObject(json);
    Read(json, "country", record.country);
    Read(json, "score", record.score);
    Read(json, "userName", record.userName);
    Read(json, "mobileId", record.mobileId);
}

void ReadJson(const Json& json, RankDTO& record) {
    JsonMembers::ExpectObject(json);
    for (const Json* row : JsonMembers::Elements(json, "rankList"))
        ReadJson(*row, record.rankList.emplace_back());
}

}  // namespace plume
