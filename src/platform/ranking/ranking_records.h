#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

// The records of the ranking protocol. Their members go on the wire by these names and in this
// order, which the service relies on.

namespace plume {

/// The device record that goes, encrypted, with every request. Each request fills all of it from
/// the device profile, so the values below never reach the wire.
struct Mobile {
    static constexpr std::string_view kTypeName = "Mobile";

    std::int64_t userId = 0;
    std::string userToken = "gg";
    std::string macMd5 = "gg";
    std::string packageName = "gg";
    std::int32_t appVersion = 0;
    std::int32_t appRawVersion = 0;
    std::string appVersionName = "gg";
    std::string mobileId = "gg";
    std::string mediaSource = "gg";
    std::string adCampaign = "gg";
    std::string adGroup = "gg";
    std::string adSet = "gg";
    /// 1 on Android, 2 on iOS, otherwise 0.
    std::int32_t os = 0;
    std::string osVersion = "gg";
    std::string phoneModel = "gg";
    /// Inches; goes out with a fraction, 0 as 0.0.
    float screenInch = 0;
    std::optional<std::string> screenWH;
    std::int32_t dpi = 0;
    bool isUpgradeUser = false;
    std::string country = "gg";
    std::string lang = "gg";
    std::int32_t installDays = 0;
    std::string netType = "gg";
};

/// The body of "send": the player's name and score in one ranking.
struct RankInputAgr {
    static constexpr std::string_view kTypeName = "RankInputAgr";

    std::string userName;
    std::int32_t score = 0;
    std::string rankName;
};

/// The body of "updateName".
struct UpdatName {
    static constexpr std::string_view kTypeName = "UpdatName";

    std::string userName;
};

/// One row of the ranking list; the score comes as text.
struct RankCofigDTO {
    static constexpr std::string_view kTypeName = "RankCofigDTO";

    std::string country;
    std::string score;
    std::string userName;
    std::string mobileId;
};

/// The ranking list, best first.
struct RankDTO {
    static constexpr std::string_view kTypeName = "RankDTO";

    std::vector<RankCofigDTO> rankList;
};

void WriteJson(Json& json, const Mobile& record);
void WriteJson(Json& json, const RankInputAgr& record);
void WriteJson(Json& json, const UpdatName& record);
void WriteJson(Json& json, const RankCofigDTO& record);
void WriteJson(Json& json, const RankDTO& record);
void ReadJson(const Json& json, RankCofigDTO& record);
void ReadJson(const Json& json, RankDTO& record);

}  // namespace plume
