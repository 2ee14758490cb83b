/*
 * Offers lives for an advertisement or for coins and keeps the popup's life count and countdown
 * current. An advertisement's life is owed in Earn, waits in m_rewards for a short delay and is
 * paid by AdReward through AddStrength; bought lives go to AddStrength without a ticket. The
 * countdown text arrives by message, and each message also refreshes the life count.
 */
#include "screens/shop/more_lives.h"

#include <any>
#include <string>

#include "engine/canvas/label.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "framework/events/key_name.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "ui/text/localization_manager.h"
#include "gameplay/player/player_data.h"
#include "screens/shop/rewarded_ad.h"

namespace plume {

namespace {

/// The stored lives states that adding lives reads and writes.
constexpr int kFull = 0;
constexpr int kRegenerating = 3;
/// "Lives full", shown while no countdown runs.
constexpr int kFullTextId = 1312;

void PlayClick() {
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
}

}  // namespace

void MoreLivesCtr::OnOpen() {
    BaseUIForm::OnOpen();
    const Node& root = GetNode();
    m_close = root.Require("Bg/Close");
    m_addOne = root.Require("Bg/AddOneBtn");
    m_addOneNormal = root.Require("Bg/AddOneBtn/bai");
    m_addOneSpent = root.Require("Bg/AddOneBtn/hui");
    m_addFive = root.Require("Bg/AddFiveBtn");
    m_lives = root.Require<Label>("Bg/Live/Text");
    m_countdown = root.Require<Label>("Bg/Live/TimeText");
    ShowLives();
    // No countdown message has reached the popup yet, so it starts with the empty text, which
    // means that no countdown runs.
    ShowCountdown("");
    UIEventListener::AddOnClickListener(*m_close, {this, &MoreLivesCtr::CloseBtnOnclicke});
    UIEventListener::AddOnClickListener(*m_addOne, {this, &MoreLivesCtr::AddOneBtnOnclicke});
    UIEventListener::AddOnClickListener(*m_addFive, {this, &MoreLivesCtr::AddFiveBtnOnclicke});
    addMessageListener(KeyName::AddCountdownTimeShow, {this, &MoreLivesCtr::AddCountdownTimeShow});
    Show();
}

void MoreLivesCtr::OnClose() {
    BaseUIForm::OnClose();
    PlayerDataManger::Instance().MoreLivesOpen = false;
    if (m_close)
        UIEventListener::RemoveOnClickListener(*m_close, {this, &MoreLivesCtr::CloseBtnOnclicke});
    if (m_addOne)
        UIEventListener::RemoveOnClickListener(*m_addOne, {this, &MoreLivesCtr::AddOneBtnOnclicke});
    if (m_addFive)
        UIEventListener::RemoveOnClickListener(*m_addFive,
                                               {this, &MoreLivesCtr::AddFiveBtnOnclicke});
    // A life whose advertisement has ended is the player's, even if the popup goes first.
    while (!m_rewards.empty()) AdReward();
}

void MoreLivesCtr::Show() {
    PlayerDataManger::Instance().MoreLivesOpen = true;
    DirarOdidIze::DataAPI(APIstatEvent::show_heart_pop);
    ShowADSBtnType();
}

void MoreLivesCtr::ShowADSBtnType() {
    const bool left = Prefs::GetInt(KeyName::More_Live_ADS_Day_Number) < kAdsPerDay;
    m_addOneNormal->SetActive(left);
    m_addOneSpent->SetActive(!left);
}

void MoreLivesCtr::ShowLives() {
    if (m_lives) m_lives->SetText(std::to_string(PlayerDataManger::Instance().Strength()));
}

void MoreLivesCtr::AddCountdownTimeShow(const Notification& notification) {
    if (const std::string* text = std::any_cast<std::string>(&notification.Data))
        ShowCountdown(*text);
    ShowLives();
}

void MoreLivesCtr::ShowCountdown(const std::string& text) {
    const PlayerDataManger& data = PlayerDataManger::Instance();
    // A running countdown shows its text and the clock. An empty text shows the full message when
    // no life is missing and leaves the label blank otherwise; the clock is hidden in both cases.
    const bool full = text.empty() && data.Strength() >= data.StrengthMax;
    m_countdown->SetText(full ? LocalizationManager::Instance().GetTextById(kFullTextId) : text);
    if (const Ref<Node> clock = GetNode().Find("Bg/Live/Clock")) clock->SetActive(!text.empty());
}

void MoreLivesCtr::AddOneBtnOnclicke(PointerEventData& /*data*/) {
    // Reported before the limit is checked, so clicks on a spent button count too.
    DirarOdidIze::DataAPI(APIstatEvent::click_heartpop_ads);
    PlayClick();
    if (Prefs::GetInt(KeyName::More_Live_ADS_Day_Number) >= kAdsPerDay) return;
    if (!PlayerDataManger::useRadirAza) {
        Earn();
        return;
    }
    // The second callback works without the popup: it raises the day's count and adds the life
    // straight to the player's data, with no ticket or delay.
    ShowRewardedAd(eEntranceType::more_live_ads, *this, {this, &MoreLivesCtr::OnAdClosed},
                   {kNoOwner, [] {
                        PlayerDataManger& data = PlayerDataManger::Instance();
                        Prefs::SetInt(KeyName::More_Live_ADS_Day_Number,
                                      Prefs::GetInt(KeyName::More_Live_ADS_Day_Number) + 1);
                        data.Strength(data.Strength() + 1);
                    }});
}

void MoreLivesCtr::OnAdClosed(bool /*fromAd*/, std::int32_t rewardCount) {
    if (rewardCount > 0) Earn();
}

void MoreLivesCtr::Earn() {
    // Owed before the delay, so the life is on record while it waits. Each advertisement adds its
    // own ticket and its own call, and the calls take the tickets in order.
    m_rewards.push_back(OwedRewards::Instance().Owe({{RewardKind::Lives, 1}}));
    CallLater(kRewardDelaySeconds, {this, &MoreLivesCtr::AdReward});
}

void MoreLivesCtr::AdReward() {
    // OnClose may have emptied the list before a delayed call comes, which then does nothing.
    if (m_rewards.empty()) return;
    const OwedRewards::Ticket ticket = m_rewards.front();
    // Removed before it is paid, so no second call can use it and the loop in OnClose, which runs
    // until the list is empty, comes to an end.
    m_rewards.erase(m_rewards.begin());
    const int watched = Prefs::GetInt(KeyName::More_Live_ADS_Day_Number);
    AddStrength(1, ticket);
    Prefs::SetInt(KeyName::More_Live_ADS_Day_Number, watched + 1);
    ShowADSBtnType();
}

void MoreLivesCtr::AddFiveBtnOnclicke(PointerEventData& /*data*/) {
    DirarOdidIze::DataAPI(APIstatEvent::click_heartpop_buy);
    PlayClick();
    PlayerDataManger& data = PlayerDataManger::Instance();
    // A player with just the price can buy. With less, nothing is taken and the shop opens,
    // without this popup being closed here.
    if (data.GameGold() >= kPrice) {
        data.GameGold(data.GameGold() - kPrice);
        AddStrength(kLivesBought);
    } else {
        CUIManager::Instance()->OpenForm(UIFormName::Canvas_Shop, false, true, false);
    }
}

void MoreLivesCtr::AddStrength(int number) {
    AddStrength(number, OwedRewards::kNoTicket);
}

void MoreLivesCtr::AddStrength(int number, OwedRewards::Ticket ticket) {
    if (Prefs::GetInt(KeyName::StrengthType) == kRegenerating)
        Prefs::SetInt(KeyName::Add_Countdown_Buy_Strength, 1);
    PlayerDataManger& data = PlayerDataManger::Instance();
    // Read before the payment raises the lives, so that old + number is the new total on both
    // paths. With a maximum of 5, 4 lives and 1 more reach it and the stored state becomes full.
    const int old = data.Strength();
    // Bought lives are added here and owed ones by Pay. If Pay returns false, the rest is skipped,
    // the stored state and the label included.
    if (ticket == OwedRewards::kNoTicket)
        data.Strength(old + number);
    else if (!OwedRewards::Instance().Pay(ticket))
        return;
    if (data.strengthMgr) data.strengthMgr->ShowType();
    if (old + number >= data.StrengthMax) Prefs::SetInt(KeyName::StrengthType, kFull);
    ShowLives();
}

void MoreLivesCtr::CloseBtnOnclicke(PointerEventData& /*data*/) {
    PlayClick();
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_MoreLives);
}

}  // namespace plume
