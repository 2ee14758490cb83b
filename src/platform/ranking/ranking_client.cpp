/*
 * Sends scores and name changes to the ranking service and reads its replies. GameInit has to run
 * first, as it stores the address, key and other settings that Post uses. Each request carries the
 * encrypted device record at the end of its address and its own record as JSON in the body.
 * Handlers get the reply as plain text; ReadRankList and ReadNameChanged turn such a text into a
 * result.
 */
#include "platform/ranking/ranking_client.h"

#include <fmt/format.h>

#include "engine/core/settings.h"
#include "framework/core/framework_log.h"
#include "platform/device/device_profile.h"
#include "platform/ranking/reply_decoder.h"

namespace plume {

namespace {

// Post appends the token straight to the path, so "mobile=" has to stay at its end.
constexpr std::string_view kSendPath = "/game/ranklist/send?mobile=";
constexpr std::string_view kUpdateNamePath = "/game/ranklist/updateName?mobile=";

/// The envelope of a reply that says success; none otherwise.
std::optional<JsonObject> SucceededEnvelope(std::string_view reply) {
    // Sorted out before parsing, so a failed request does not go through the JSON reader.
    if (reply == HttpHelper::kFailure) return std::nullopt;
    std::optional<JsonObject> envelope = JsonHelper::JsonToJObject(reply);
    if (!envelope || envelope->code != RankingService::kSuccessCode) return std::nullopt;
    return envelope;
}

}  // namespace

RankingService RankingService::FromSettings(const Settings& settings) {
    RankingService service;
    // Trailing slashes are cut because the request paths begin with one: "base//" becomes "base",
    // and joining gives "base/game" rather than "base///game".
    service.url = settings.Text("ranking.url");
    while (!service.url.empty() && service.url.back() == '/') service.url.pop_back();
    service.key = settings.Text("ranking.key");
    service.authorityFile = settings.Text("ranking.caFile");
    return service;
}

GameHttpNet& GameHttpNet::Instance() {
    static GameHttpNet instance;
    return instance;
}

void GameHttpNet::GameInit() {
    GameInit(RankingService::FromSettings(Settings::Current()));
}

void GameHttpNet::GameInit(RankingService service) {
    // A bad key is logged but not refused: the service is stored all the same, and each later Post
    // then takes its branch without a token.
    if (!EDS::IsKey(service.key)) LOG::Error("the ranking key is not 8 bytes long");
    // Copied before the move below empties service. Post builds addresses from this member, not
    // from m_service.url.
    GameUrlHead = service.url;
    m_service = std::move(service);
}

// Fills the record from the current device profile, overwriting what the caller set in these
// fields. Without a profile the record comes back as it was given.
Mobile GameHttpNet::GetMobileInfo(Mobile mobile) {
    const Utile* profile = Utile::current.get();
    if (!profile) return mobile;
    mobile.userId = profile->userId;
    mobile.userToken = profile->userToken;
    mobile.macMd5 = profile->macMd5;
    mobile.packageName = profile->packageName;
    mobile.appVersion = profile->appVersion;
    mobile.appRawVersion = profile->appRawVersion;
    mobile.appVersionName = profile->appVersionName;
    mobile.mobileId = profile->mobileId;
    mobile.mediaSource = profile->mediaSource;
    mobile.adCampaign = profile->adCampaign;
    mobile.adGroup = profile->adGroup;
    mobile.adSet = profile->adSet;
    mobile.os = profile->os;
    mobile.osVersion = profile->osVersion;
    mobile.phoneModel = profile->phoneModel;
    mobile.screenInch = profile->screenInch;
    mobile.screenWH = profile->screenWH;
    mobile.dpi = profile->dpi;
    mobile.isUpgradeUser = profile->isUpgradeUser;
    mobile.country = profile->country;
    mobile.lang = profile->lang;
    mobile.installDays = profile->installDays;
    mobile.netType = profile->netType;
    return mobile;
}

// None comes only from a key that IsKey refuses; a missing profile still gives a token, made from
// the record as passed in.
std::optional<std::string> GameHttpNet::JosonEDSStr(Mobile mobile) const {
    const Mobile filled = GetMobileInfo(std::move(mobile));
    return Eds.EDS_Encryption(jsonOrClass.ClassToJson(filled), m_service.key);
}

void GameHttpNet::GetRankingData(std::string_view userName, int score, std::string_view rankName,
                                 EventHandler vCallBackHandler) {
    const RankInputAgr body{
        .userName = std::string(userName), .score = score, .rankName = std::string(rankName)};
    Post(kSendPath, jsonOrClass.ClassToJson(body), "错误=====UserRewardRecord",
         std::move(vCallBackHandler));
}

void GameHttpNet::UpdateName(std::string_view userName, EventHandler vCallBackHandler) {
    const UpdatName body{.userName = std::string(userName)};
    Post(kUpdateNamePath, jsonOrClass.ClassToJson(body), "错误=====UpdateName",
         std::move(vCallBackHandler));
}

void GameHttpNet::Post(std::string_view path, std::string body, std::string_view failureLine,
                       EventHandler handler) {
    // The wrapper logs the failure line, then hands the reply on unchanged. It owns a copy of that
    // line, since the view may no longer be valid when the reply comes. If handler throws on a
    // body, DeliverPost calls the wrapper again with kFailure, so the line is logged then too.
    EventHandler wrapper{kNoOwner,
                         [handler = std::move(handler),
                          failureLine = std::string(failureLine)](const std::string& reply) {
                             if (reply == HttpHelper::kFailure) Log::Info(failureLine);
                             handler(reply);
                         }};
    // Made anew for each request, so it reflects the device profile of that moment.
    const std::optional<std::string> token = JosonEDSStr(Mobile{});
    if (!token) {
        // Without a device parameter the address cannot be made: the request fails as any other.
        LOG::Error("the device record cannot be encrypted: the ranking key is not 8 bytes long");
        // Going through HttpHelper even here lets the handler hear of the failure by the usual
        // route, at a later frame and not from inside this call.
        HttpHelper::CreatePostHttpResponse("", std::nullopt, std::move(wrapper),
                                           static_cast<int>(m_service.timeout.count()));
        return;
    }
    // The token goes into the query as it is: its alphabet needs no escaping, and the service
    // reads the "=" of its padding as part of the value.
    const std::string url = GameUrlHead + std::string(path) + *token;
    HttpHelper::CreatePostHttpResponse(url, std::move(body), std::move(wrapper),
                                       static_cast<int>(m_service.timeout.count()),
                                       m_service.authorityFile);
}

// None for a failed request, a text that is no envelope, or a code other than success; only the
// content of a success goes on to ReceiveAnalysis, with the service's key.
std::optional<RankDTO> GameHttpNet::ReadRankList(std::string_view reply) const {
    const std::optional<JsonObject> envelope = SucceededEnvelope(reply);
    if (!envelope) return std::nullopt;
    return ReceiveAnalysis(m_service.key)
        .GetConten<RankDTO>("GetRankingDataCallback", envelope->content);
}

// The envelope's code is the whole answer; its content is not looked at.
bool GameHttpNet::ReadNameChanged(std::string_view reply) {
    return SucceededEnvelope(reply).has_value();
}

}  // namespace plume
