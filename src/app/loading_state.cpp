/*
 * Does the game's start-up work in one call and takes the late answers through callbacks bound to
 * this object: a timer's tick, the services' check and the ranking's reply. The steps of the call
 * lean on each other: the device profile comes before the debug flag is read, and the name is
 * stored before the ranking request reads it back. Results are left in the player's singleton and
 * the preference store.
 */
#include "app/loading_state.h"

#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "framework/core/framework_log.h"
#include "framework/events/key_name.h"
#include "framework/threads/main_thread_queue.h"
#include "framework/timers/timer_manager.h"
#include "platform/device/device_profile.h"
#include "platform/host/ads_bridge.h"
#include "platform/json/json_helper.h"
#include "platform/ranking/ranking_client.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "gameplay/player/config_loader.h"
#include "gameplay/player/lives.h"
#include "gameplay/player/owed_rewards.h"
#include "gameplay/player/player_data.h"
#include "gameplay/player/purchase_grants.h"
#include "devtools/debug/debug_forms.h"
#include "devtools/debug/screen_report.h"
#include "app/analytics_service.h"

namespace plume {

void CLoadingState::OnStateEnter() {
    GameStateBase::OnStateEnter();
    // The callback is handed the timer's sequence number, with which it removes the timer itself.
    CTimerManager::Instance()->AddTimer(kAnalyticsStartDelayMs, 1,
                                        {this, &CLoadingState::StartAnalytics});

    // Collecting the profile also learns from the host whether this is a debug build.
    Utile::current = std::make_unique<Utile>();
    PlayerDataManger& player = PlayerDataManger::Instance();
    if (PlayerDataManger::useRadirAza) player.IsRemoveAdsUser = RadirAza::IsRemoveAdsUser();
    GameHttpNet::Instance().GameInit();
    // Stored before it starts, so that the life that a killed level costs reaches it.
    auto lives = std::make_unique<StrengthMgr>();
    // The reference is taken before the move because `lives` is null afterwards. The object does
    // not change its address, so the reference stays good.
    StrengthMgr& strengthMgr = *lives;
    player.strengthMgr = std::move(lives);
    strengthMgr.Init();
    Log::Info("开始====");

    if (PlayerDataManger::isDebug) {
        DebugForms::OpenLogConsole();
        DebugForms::OpenDebugOverlay();
    }
    ScreenReport::StartIfAsked();
    CheckServices();

    player.loadConigDataMrg = std::make_unique<LoadConigDataMrg>();
    player.loadConigDataMrg->LoadUserRewardFromLocal();
    player.loadConigDataMrg->LoadLevelData();

    // Before any screen listens: purchases are granted whatever opens, and what an earlier run
    // earned but did not live to pay is paid now.
    PurchaseGrants::Instance().Listen();
    OwedRewards::Instance().PayAll();

    CUIManager::Instance()->OpenForm(UIFormName::Canvas_Loading, false, true, false);
    // `GetRankData` reads the name from the store, so with these two calls swapped a new player
    // would be reported under an empty name.
    SpwanDfautName();
    GetRankData();
}

void CLoadingState::StartAnalytics(int timerSequence) {
    CTimerManager::Instance()->RemoveTimer(timerSequence);
    AnalyticsService::Start();
}

// On a debug build `ServicesChecked` is never asked for, so collection is not switched on from
// here.
void CLoadingState::CheckServices() {
    // Debug builds report nothing, so they need nothing checked.
    if (PlayerDataManger::isDebug) return;
    CrashReports::CheckDependencies({this, &CLoadingState::ServicesChecked});
}

void CLoadingState::ServicesChecked(bool available, const std::string& status) {
    if (!available) {
        LogError("The crash and analytics services cannot run: {}", status);
        return;
    }
    AnalyticsService::SetCollectionEnabled(true);
    LogInfo("The crash and analytics services are ready.");
}

// The digits are drawn one by one rather than as one number, so leading zeros stay and the name
// has 4 + 8 = 12 characters, such as "user04719925".
void CLoadingState::SpwanDfautName() {
    if (!Prefs::GetString(KeyName::NickName).empty()) return;
    std::string name(kDefaultNamePrefix);
    for (int digit = 0; digit < kDefaultNameDigits; ++digit) {
        name += static_cast<char>('0' + Random::Range(0, 10));
    }
    Prefs::SetString(KeyName::DefuatNickName, name);
    Prefs::SetString(KeyName::NickName, name);
}

void CLoadingState::GetRankData() {
    const std::string name = Prefs::GetString(KeyName::NickName);
    GameHttpNet::Instance().GetRankingData(name, PlayerDataManger::Instance().Star(), kRankName,
                                           {this, &CLoadingState::GetRankingDataCallback});
}

// Only the exact text "error" is sorted out here. Any other reply is queued undecoded, so that the
// player's data changes on the main thread.
void CLoadingState::GetRankingDataCallback(const std::string& arg) {
    if (arg == "error") {
        Log::Info("--loading--GetRankingDataCallback---->返回错误");
        return;
    }
    LoomUtil::QueueOnMainThread({this, &CLoadingState::ReadRankingReply}, arg);
}

void CLoadingState::ReadRankingReply(const std::any& reply) {
    // The cast must name the type that was queued, `std::string`; queueing a `std::string_view`
    // instead would make it throw `std::bad_any_cast`.
    const auto& text = std::any_cast<const std::string&>(reply);
    const std::optional<JsonObject> envelope = JsonHelper::JsonToJObject(text);
    // Text that is not JSON, or that carries another code, ends here without a log line.
    if (!envelope || envelope->code != RankingService::kSuccessCode) return;
    Log::Info("--loading--GetRankingDataCallback---->解析成功");
    // A list whose content does not decode counts as a failed request, and keeps the last one.
    if (std::optional<RankDTO> list = GameHttpNet::Instance().ReadRankList(text)) {
        PlayerDataManger::Instance().rankDTO = std::move(list);
    }
}

}  // namespace plume
