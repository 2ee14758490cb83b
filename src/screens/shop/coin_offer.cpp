/*
 * Drives a popup that gives coins for a pack or for an advertisement, both by way of FlyCoins, so
 * that each landing raises the stored count for the day and redraws the advertisement button.
 * While isWathching is set the three buttons ignore clicks; an advertisement that ends without a
 * reward clears it, as does AdReward after its delay. Coins are owed before they fly, which lets
 * OnClose pay them early.
 */
#include "screens/shop/coin_offer.h"

#include <utility>

#include "engine/canvas/label.h"
#include "engine/canvas/sprite_image.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "framework/core/framework_log.h"
#include "framework/events/key_name.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "resources/sprites/sprite_lookup.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "gameplay/player/player_data.h"
#include "screens/shop/day_of_year.h"
#include "screens/shop/rewarded_ad.h"

namespace plume {

namespace {

void PlayClick() {
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
}

int LandedToday() {
    return Prefs::GetInt(KeyName::Catch_Out_Watch_All_Number);
}

}  // namespace

void CashOutFromCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    const Node& root = GetNode();
    m_close = root.Require("Bg/Close");
    m_buy = root.Require("Bg/BuyBtn");
    m_ads = root.Require("Bg/ADSBtn");
    m_counter.Bind(*this, root.Require<Label>("GoldeBg/GoldText"),
                   root.Require("AddAnimStartPoint"), root.Require("GoldeBg/flyStart"));
    UIEventListener::AddOnClickListener(*m_close, {this, &CashOutFromCtrl::CloseBtnOnclicke});
    UIEventListener::AddOnClickListener(*m_buy, {this, &CashOutFromCtrl::BuyBtnOnclicke});
    UIEventListener::AddOnClickListener(*m_ads, {this, &CashOutFromCtrl::ADSBtnOnclicke});
    addMessageListener(KeyName::GetGifCatchOut, {this, &CashOutFromCtrl::GetGifCatchOut});

    DirarOdidIze::DataAPI(APIstatEvent::show_iap_page);
    m_counter.Show();
    const int today = TodayOfYear();
    // A new day zeroes the count before ShowAdButton reads it, so a button spent yesterday is
    // usable again.
    if (Prefs::GetInt(kLastDayKey) != today) {
        Prefs::SetInt(kLastDayKey, today);
        Prefs::SetInt(KeyName::Catch_Out_Watch_All_Number, 0);
    }
    ShowAdButton();
}

void CashOutFromCtrl::OnClose() {
    BaseUIForm::OnClose();
    if (m_close)
        UIEventListener::RemoveOnClickListener(*m_close,
                                               {this, &CashOutFromCtrl::CloseBtnOnclicke});
    if (m_buy)
        UIEventListener::RemoveOnClickListener(*m_buy, {this, &CashOutFromCtrl::BuyBtnOnclicke});
    if (m_ads)
        UIEventListener::RemoveOnClickListener(*m_ads, {this, &CashOutFromCtrl::ADSBtnOnclicke});
    // PayAll settles this ticket too, so it is dropped here; otherwise Earn would reuse a paid one
    // after the popup reopens.
    m_reward = OwedRewards::kNoTicket;
    // The icons in flight go with the popup: what they carried is paid now.
    OwedRewards::Instance().PayAll();
}

void CashOutFromCtrl::ShowAdButton() {
    // With a cap of 20, 19 landings still leave the button usable and the 20th spends it.
    const bool left = LandedToday() < maxDayGet;
    m_ads->Require<SpriteImage>()->SetSprite(
        ResManager::Instance().ResSprite(left ? "lanbtn" : "huise", "Atlas/UI2"));
}

void CashOutFromCtrl::CloseBtnOnclicke(PointerEventData& /*data*/) {
    if (isWathching) return;
    PlayClick();
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_CashOut);
}

void CashOutFromCtrl::BuyBtnOnclicke(PointerEventData& /*data*/) {
    if (isWathching) return;
    PlayClick();
    Log::Info("购买按钮点击");
    DirarOdidIze::DataAPI(APIstatEvent::click_iap_buycoins);
    // With the host, the pack comes only with its event.
    if (!PlayerDataManger::useRadirAza) GrantPack();
}

void CashOutFromCtrl::GetGifCatchOut(const Notification& /*notification*/) {
    GrantPack();
}

void CashOutFromCtrl::GrantPack() {
    PlayerDataManger& data = PlayerDataManger::Instance();
    // The boosters are added at once, without a ticket, while the coins are owed until their
    // flight lands. The freeze booster is not part of the pack.
    data.TipsNumber(data.TipsNumber() + kPackBoosters);
    data.RevokeNumber(data.RevokeNumber() + kPackBoosters);
    data.OutOfOrderNumber(data.OutOfOrderNumber() + kPackBoosters);
    FlyCoins(kPackCoins, OwedRewards::Instance().Owe({{RewardKind::Coins, kPackCoins}}));
}

void CashOutFromCtrl::ADSBtnOnclicke(PointerEventData& /*data*/) {
    if (isWathching) return;
    PlayClick();
    // Set before the cap is checked, so a way out of here that awaits no reward has to clear it
    // again, or the three buttons would stay dead.
    isWathching = true;
    DirarOdidIze::DataAPI(APIstatEvent::click_iap_ads);
    if (LandedToday() >= maxDayGet) {
        isWathching = false;
        return;
    }
    if (!PlayerDataManger::useRadirAza) {
        Earn();
        return;
    }
    // The second callback has no owner and touches nothing of the popup: it raises the count and
    // grants the 10 coins itself, the two results that a landing brings otherwise.
    ShowRewardedAd(eEntranceType::cachout_ads, *this, {this, &CashOutFromCtrl::OnAdClosed},
                   {kNoOwner, [] {
                        Prefs::SetInt(KeyName::Catch_Out_Watch_All_Number, LandedToday() + 1);
                        OwedRewards::Grant({RewardKind::Coins, kAdCoins});
                    }});
}

void CashOutFromCtrl::OnAdClosed(bool /*fromAd*/, std::int32_t rewardCount) {
    if (rewardCount > 0)
        Earn();
    else
        isWathching = false;
}

void CashOutFromCtrl::Earn() {
    // A reward still waiting is not owed twice: its ticket is kept and only the delay starts
    // again.
    if (m_reward == OwedRewards::kNoTicket)
        m_reward = OwedRewards::Instance().Owe({{RewardKind::Coins, kAdCoins}});
    const Action reward{this, &CashOutFromCtrl::AdReward};
    CancelCalls(reward);
    CallLater(kRewardDelaySeconds, reward);
}

void CashOutFromCtrl::AdReward() {
    CancelCalls({this, &CashOutFromCtrl::AdReward});
    // The buttons work again before the icons land. The ticket moves to the flight, leaving none
    // behind, so the next advertisement owes its own coins.
    isWathching = false;
    FlyCoins(kAdCoins, std::exchange(m_reward, OwedRewards::kNoTicket));
}

void CashOutFromCtrl::FlyCoins(int coins, OwedRewards::Ticket ticket) {
    AddGoldeNumber = coins;
    m_counter.Fly(coins, ticket, {this, &CashOutFromCtrl::Landed});
}

void CashOutFromCtrl::Landed() {
    Prefs::SetInt(KeyName::Catch_Out_Watch_All_Number, LandedToday() + 1);
    ShowAdButton();
}

}  // namespace plume
