/*
 * Carries a lost level from the opening of the screen to one of its ends: a continue, a restart or
 * the way home. OnOpen clears the state, loads the daily count, looks up the nodes, attaches the
 * handlers and only then fills the view. Each button handler checks the decision flags before it
 * acts. Advertisement replies and delayed calls then lead to ContinueLater or Restart, while coins
 * go straight to ContinueNow. Coin flights run beside this under a ticket, and OnClose settles
 * whatever is left. The two derived screens supply only what a continue does.
 */
#include "screens/outcome/continue_screens.h"

#include <memory>

#include <fmt/core.h>

#include "engine/canvas/label.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "framework/core/framework_log.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "platform/host/ads_bridge.h"
#include "platform/host/analytics_bridge.h"
#include "platform/time/network_time.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "ui/text/localization_manager.h"
#include "gameplay/board/slot_row.h"
#include "gameplay/effects/reward_flight.h"
#include "gameplay/player/player_data.h"
#include "screens/outcome/level_outcome.h"
#include "screens/shop/day_of_year.h"
#include "screens/shop/video_item_view.h"

namespace plume {

namespace {

/// The stay view's title: the stars would be lost.
constexpr int kStayTitleId = 149;
/// The day of the year on which the daily count was last reset.
constexpr std::string_view kDailyFreeDayKey = "ContinueDailyFreeDay";

void ClickSound() {
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
}

std::string LevelText() {
    return fmt::format("{}", PlayerDataManger::Instance().GameLevel());
}

void MoveToY(Node& node, float y) {
    Vec3 at = node.LocalPosition();
    at.y = y;
    node.SetLocalPosition(at);
}

}  // namespace

void ContinueScreen::OnOpen() {
    BaseUIForm::OnOpen();
    // The flags are cleared before any handler is attached, because a payment or give-up leaves
    // its flag set until the next opening.
    isWathching = false;
    goldeFlying = false;
    m_givingUp = false;
    m_continuing = false;
    m_flyingCoins = OwedRewards::kNoTicket;
    // Must come before Find, which uses dailyFreeNum to decide whether the advertisement button is
    // shown.
    InitTime();
    Find();
    LevelOutcome::SpringOpen(*GetNode().Require("Bg"));
    AddListener();
    Show();
}

// Loads the stored count, then replaces it when the stored day is not today. With day 41 and a
// count of 0 stored, opening on day 42 stores 42 and 3 and leaves dailyFreeNum at 3; opening again
// that day keeps whatever is left.
void ContinueScreen::InitTime() {
    dailyFreeNum = Prefs::GetInt(KeyName::continue_daily_free_num, kDailyFreeContinues);
    const int today = TodayOfYear();
    if (Prefs::GetInt(kDailyFreeDayKey) != today) {
        Prefs::SetInt(kDailyFreeDayKey, today);
        Prefs::SetInt(KeyName::continue_daily_free_num, kDailyFreeContinues);
        dailyFreeNum = kDailyFreeContinues;
    }
}

void ContinueScreen::Find() {
    const Node& root = GetNode();
    titleText = root.Require<Label>(m_traits.titlePath);
    GoldText = root.Require<Label>("Bg/GoldBg/Text");
    CloseBtn = root.Require("Bg/Close");
    AddTimeAB = root.Require(m_traits.adButtonPath);
    freeNumText = root.Require<Label>(m_traits.adCountPath);
    AddTimeBuy = root.Require(m_traits.coinButtonPath);
    ADSBtn = root.Require<VideoItemView>("Bg/ADSBtn");
    AddAnimStartPoint = root.Require("Bg/AddAnimStartPoint");
    flyStart = root.Require("Bg/GoldBg/flyStart");
    normal = root.Require("Bg/TypeRoot/normal");
    Stay = root.Require("Bg/TypeRoot/Stay");
    numberText = Stay->Require<Label>("numberText");
    StayClose = root.Require("Bg/StayClose");

    // Without a free continue left, the coin and close buttons move to the heights meant for a
    // panel without the advertisement button. The choice is made once per opening, so a later
    // change of dailyFreeNum does not alter the layout.
    if (dailyFreeNum <= 0) {
        AddTimeAB->SetActive(false);
        MoveToY(*AddTimeBuy, kCoinButtonAloneY);
        MoveToY(*CloseBtn, kCloseButtonAloneY);
    } else {
        freeNumText->SetText(fmt::format("x{}", dailyFreeNum));
    }
}

void ContinueScreen::AddListener() {
    UIEventListener::AddOnClickListener(*CloseBtn, {this, &ContinueScreen::CloseBtnOnclicke});
    UIEventListener::AddOnClickListener(*AddTimeAB, {this, &ContinueScreen::AddTimeABOnclicke});
    UIEventListener::AddOnClickListener(*AddTimeBuy, {this, &ContinueScreen::AddTimeBuyOnclicke});
    UIEventListener::AddOnClickListener(*StayClose, {this, &ContinueScreen::StayCloseOnclicke});
    addMessageListener(KeyName::AddGoldeChanger, {this, &ContinueScreen::CoinChange});
    ADSBtn->OnAdFinish = {this, &ContinueScreen::OnAdCoins};
}

void ContinueScreen::RemoveListener() {
    UIEventListener::RemoveOnClickListener(*CloseBtn, {this, &ContinueScreen::CloseBtnOnclicke});
    UIEventListener::RemoveOnClickListener(*AddTimeAB, {this, &ContinueScreen::AddTimeABOnclicke});
    UIEventListener::RemoveOnClickListener(*AddTimeBuy,
                                           {this, &ContinueScreen::AddTimeBuyOnclicke});
    UIEventListener::RemoveOnClickListener(*StayClose, {this, &ContinueScreen::StayCloseOnclicke});
    ADSBtn->OnAdFinish = nullptr;
}

void ContinueScreen::Show() {
    APIGameFail();
    DirarOdidIze::DataAPI(m_traits.showEvent, LevelText());
    PlayerDataManger& data = PlayerDataManger::Instance();
    // Only the full-row screen sets this; the time-up screen leaves the flag as it finds it.
    if (m_traits.stopsClockAtShow) data.isStopTime = true;
    GoldText->SetText(fmt::format("{}", data.GameGold()));
    TypeShow(true);
}

// The attempt's length is counted from the start time stored under LevelPlaytime and sent with the
// level and the result "fail". Show calls this first, so each opening reports one failure.
void ContinueScreen::APIGameFail() {
    const TimeUtile clock;
    const int seconds = clock.GetHadGoTime(clock.GetStartTime(KeyName::LevelPlaytime));
    const std::string level = LevelText();
    Log::Info(fmt::format("游戏失败==用时：{}--level:{}", seconds, level));
    DirarOdidIze::DataAPI(APIstatEvent::level_playtime, fmt::format("{}", seconds), level, "fail");
}

void ContinueScreen::CoinChange(const Notification& /*notification*/) {
    GoldText->SetText(fmt::format("{}", PlayerDataManger::Instance().GameGold()));
}

void ContinueScreen::TypeShow(bool isInit) {
    normal->SetActive(isInit);
    CloseBtn->SetActive(isInit);
    Stay->SetActive(!isInit);
    StayClose->SetActive(!isInit);
    // The normal view keeps the title it already has; only the stay view writes a title and the
    // number of stars at stake.
    if (isInit) return;
    titleText->SetText(LocalizationManager::Instance().GetTextById(kStayTitleId));
    numberText->SetText(fmt::format("x{}", PlayerDataManger::Instance().LeveGetStar));
}

// isWathching lasts from the tap until the continue itself, the delay after the advertisement
// included. The other two flags are not cleared while the screen is open. A coin flight is no
// decision, so handlers that must wait for one check goldeFlying themselves.
bool ContinueScreen::IsDeciding() const {
    return isWathching || m_givingUp || m_continuing;
}

void ContinueScreen::AddTimeABOnclicke(PointerEventData& /*event*/) {
    if (goldeFlying) return;
    ClickSound();
    if (IsDeciding()) return;
    // Set before the request, so a second tap cannot ask for another advertisement while the first
    // is pending.
    isWathching = true;
    Log::Info(m_traits.adLog);
    // With advertisements switched off the continue is granted after the same delay, and the daily
    // count is not touched.
    if (!PlayerDataManger::useRadirAza) {
        CallLater(kContinueDelaySeconds, {this, &ContinueScreen::ContinueLater});
        return;
    }
    DirarOdidIze::DataAPI(m_traits.adEvent, LevelText());
    RadirAza::ShowRewardAD(NameOf(m_traits.adEntrance),
                           std::make_shared<RewardAdCloseListener>(RewardAdCloseListener::Callback(
                               this, &ContinueScreen::OnRewardAdClosed)),
                           true);
}

// A positive rewardCount uses up one daily continue, for example 3 becomes 2, and stores it at
// once, before the delayed continue. isWathching stays set through that delay so that no other
// button can step in. Without a reward the flag is cleared, the count is kept and the player can
// choose again.
void ContinueScreen::OnRewardAdClosed(bool fromAd, int rewardCount) {
    if (rewardCount > 0) {
        --dailyFreeNum;
        Prefs::SetInt(KeyName::continue_daily_free_num, dailyFreeNum);
        CallLater(kContinueDelaySeconds, {this, &ContinueScreen::ContinueLater});
    } else {
        isWathching = false;
    }
    Log::Info(fmt::format("广告回调  arg1：{}--arg2:{}", fromAd, rewardCount));
}

void ContinueScreen::AddTimeBuyOnclicke(PointerEventData& /*event*/) {
    if (goldeFlying || IsDeciding()) return;
    ClickSound();
    DirarOdidIze::DataAPI(m_traits.coinEvent, LevelText());
    Log::Info(m_traits.coinLog);
    PlayerDataManger& data = PlayerDataManger::Instance();
    // Exactly 100 coins are enough and leave 0; with 99 the shop opens instead. That branch sets
    // no decision flag, so the player can come back from the shop and press the button again.
    if (data.GameGold() >= kContinueCoins) {
        m_continuing = true;
        data.GameGold(data.GameGold() - kContinueCoins);
        ContinueNow();
        return;
    }
    CUIManager::Instance()->OpenForm(UIFormName::Canvas_Shop, false, true, false);
    DirarOdidIze::DataAPI(APIstatEvent::show_shop_page, std::nullopt,
                          std::string(m_traits.shopRemark));
}

void ContinueScreen::AddGoldAnimShow(int number) {
    // Owed from now on, so that neither a close nor a kill during the flight loses the coins.
    FlyCoins(number, OwedRewards::Instance().Owe({{RewardKind::Coins, number}}));
}

void ContinueScreen::OnAdCoins(OwedRewards::Ticket coins) {
    FlyCoins(VideoItemView::kRewardCoins, coins);
}

// The number is only what the animation shows; the amount paid is the one owed under the ticket.
void ContinueScreen::FlyCoins(int number, OwedRewards::Ticket coins) {
    // A flight still under way is paid now, so that each lands on a counter that already
    // shows the coins before it.
    if (m_flyingCoins != OwedRewards::kNoTicket) OwedRewards::Instance().Pay(m_flyingCoins);
    goldeFlying = true;
    m_flyingCoins = coins;
    AddStrengthAnim::ShowAnim(number, AddAnimStartPoint, flyStart,
                              {this, &ContinueScreen::OnCoinsLanded});
}

void ContinueScreen::OnCoinsLanded() {
    OwedRewards::Instance().Pay(m_flyingCoins);
    // Forgetting the ticket keeps the next FlyCoins from paying it again.
    m_flyingCoins = OwedRewards::kNoTicket;
    goldeFlying = false;
}

// With stars at stake this only switches to the stay view. No decision is flagged, so the continue
// buttons still work there, and the give-up waits for StayClose.
void ContinueScreen::CloseBtnOnclicke(PointerEventData& /*event*/) {
    if (goldeFlying || IsDeciding()) return;
    if (PlayerDataManger::Instance().LeveGetStar != 0) {
        TypeShow(false);
        ClickSound();
        return;
    }
    GiveUp();
}

// A coin flight does not hold this button back, since OnClose pays what is still owed. The time-up
// screen goes straight to closeFinally and skips the life check; the full-row screen takes the
// same path as a close without stars.
void ContinueScreen::StayCloseOnclicke(PointerEventData& /*event*/) {
    if (IsDeciding()) return;
    if (m_traits.stayRestartsFree) {
        closeFinally();
    } else {
        GiveUp();
    }
}

// The life is taken before closeFinally, so it is already spent while an interstitial shows. When
// CanGiveUp refuses, nothing is deducted, no interstitial is tried and the main menu opens.
void ContinueScreen::GiveUp() {
    if (LevelOutcome::CanGiveUp()) {
        DeductStrength();
        closeFinally();
        return;
    }
    m_givingUp = true;
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_FailToStay);
    CUIManager::Instance()->CloseForm(m_traits.formPath);
    CUIManager::Instance()->OpenForm(UIFormName::Canvas_Main, false, true, false);
}

void ContinueScreen::DeductStrength() {
    LevelOutcome::DeductStrength();
}

// Level 5 gives false and level 6 gives true without a draw. From level 7 on a number from 0 to 9
// is drawn, and 0, 1 and 2 show the advertisement.
bool ContinueScreen::shouldShowInterAd() {
    const int level = PlayerDataManger::Instance().GameLevel();
    if (level < kInterstitialLevel) return false;
    if (level == kInterstitialLevel) return true;
    constexpr int kDrawEnd = 10;
    return Random::Range(0, kDrawEnd) < kInterstitialOdds;
}

void ContinueScreen::closeFinally() {
    // Set here as well, because the time-up stay view arrives without passing through GiveUp. It
    // blocks the buttons until the interstitial has closed.
    m_givingUp = true;
    const PlayerDataManger& data = PlayerDataManger::Instance();
    if (PlayerDataManger::useRadirAza && !data.IsRemoveAdsUser && shouldShowInterAd()) {
        RadirAza::ShowFullVedioAD(NameOf(m_traits.giveUpEntrance),
                                  std::make_shared<AdCloseListener>(AdCloseListener::Callback(
                                      this, &ContinueScreen::OnInterstitialClosed)),
                                  true);
        return;
    }
    Restart();
}

void ContinueScreen::OnInterstitialClosed(bool /*fromAd*/) {
    // Restart closes this form, and OnClose revokes its callbacks, so it is scheduled instead of
    // being called from inside the advertisement's reply.
    CallLater(0, {this, &ContinueScreen::Restart});
}

void ContinueScreen::Restart() {
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_FailToStay);
    CUIManager::Instance()->CloseForm(m_traits.formPath);
    LevelOutcome::RestartLevel();
}

void ContinueScreen::OnClose() {
    BaseUIForm::OnClose();
    PlayerDataManger& data = PlayerDataManger::Instance();
    data.hadUIOpen = false;
    // Only the time-up screen clears the flag; after the full-row screen it keeps the value it
    // has.
    if (m_traits.releasesClockAtClose) data.isStopTime = false;
    RemoveListener();
    // Nothing of this screen runs once it has closed: no delayed continue, no advertisement's
    // reply, no landing. What the coins' flight still owes is paid now.
    RevokeCallbacks();
    // Follows RevokeCallbacks, so a landing that was still due cannot pay a second time. PayAll
    // settles everything owed, not just this screen's ticket.
    OwedRewards::Instance().PayAll();
    m_flyingCoins = OwedRewards::kNoTicket;
    goldeFlying = false;
    DirarOdidIze::DataAPI(m_traits.closeEvent);
}

void TimeUpCtrl::AddTimeSucce() {
    // Drops any other pending ContinueLater, so one advertisement adds its 120 seconds once.
    CancelCalls({this, &ContinueScreen::ContinueLater});
    isWathching = false;
    AddTimeSuccess(kAddedSeconds);
}

void TimeUpCtrl::AddTimeSuccess(int time) {
    EventDispatcher::Dispatch(KeyName::AllItemRestLingt);
    EventDispatcher::Dispatch(KeyName::GetAddTime, time);
    CUIManager::Instance()->CloseForm(Traits().formPath);
}

// Serves both continues. After a coin payment there is no delayed call to cancel and isWathching
// is already false, so the first two steps change nothing.
void OutOfBoxCtrl::AddTimeSuccess() {
    CancelCalls({this, &ContinueScreen::ContinueLater});
    isWathching = false;
    CUIManager::Instance()->CloseForm(Traits().formPath);
    // The row may be gone, in which case the screen just closes. isRetracting is raised before
    // RetractItem so that it already holds while the items are sent back.
    if (PlatformCtrl* row = PlayerDataManger::Instance().PlatformCtrl.Get()) {
        row->isRetracting = true;
        row->RetractItem();
    }
}

}  // namespace plume
