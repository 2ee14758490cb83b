/*
 * Runs the free shop item: a limited number of rewarded advertisements a day, each worth a fixed
 * sum of coins. The day's count lives in the preferences and is reset when the stored day differs
 * from today. A watched advertisement is owed at once and completed by a delayed call, which
 * raises the count and passes the ticket to `OnAdFinish`, or pays it directly if nobody listens.
 * `isWathching` covers the whole span from the tap to that completion or to a refusal.
 */
#include "screens/shop/video_item_view.h"

#include <string>
#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "framework/core/framework_log.h"
#include "framework/events/key_name.h"
#include "platform/host/ad_placements.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/toast_mgr.h"
#include "ui/text/localization_manager.h"
#include "gameplay/player/player_data.h"
#include "screens/shop/day_of_year.h"
#include "screens/shop/rewarded_ad.h"

namespace plume {

namespace {

/// "No more videos today."
constexpr int kSpentTextId = 205;
constexpr float kSpentToastSeconds = 1.5F;

}  // namespace

void VideoItemView::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("maxDayGet", maxDayGet);
}

void VideoItemView::Started() {
    Node& node = GetNode();
    m_buyBtn = node.Require<Graphic>("BuyBtn");
    m_ad = node.Require<Graphic>("BuyBtn/ad");
    m_num = node.Require<Graphic>("BuyBtn/num");
    m_numText = node.Require<Label>("BuyBtn/num/Text");
    node.Require<Button>()->onClick.Add({this, &VideoItemView::ADSBtnOnclick});
    InitTime();
}

void VideoItemView::InitTime() {
    const int today = TodayOfYear();
    // Both daily counters depend on this one stored day, so they have to be reset together: once
    // the new day is written, a counter left out would keep yesterday's number. The test is for a
    // different day, not a later one, so going from 365 to 1 resets them too.
    if (Prefs::GetInt(kLastDayKey) != today) {
        Prefs::SetInt(kLastDayKey, today);
        Prefs::SetInt(KeyName::Shop_Watch_All_Number, 0);
        Prefs::SetInt(KeyName::More_Live_ADS_Day_Number, 0);
    }
    ADSBtnShow();
}

int VideoItemView::Left() const {
    return maxDayGet - Prefs::GetInt(KeyName::Shop_Watch_All_Number);
}

void VideoItemView::ADSBtnShow() {
    // There is nothing to draw on until `Started` has looked up the label.
    if (!m_numText) return;
    const int left = Left();
    m_numText->SetText(std::to_string(left));
    // Grey is a look and does not disable the button: a tap still reaches `ADSBtnOnclick`, which
    // answers with the toast. With a `maxDayGet` of 5 and 5 watched, `left` is 0 and all four
    // graphics turn grey.
    const Color color = left <= 0 ? grey : kWhite;
    for (const Ref<Graphic>& graphic : {Ref<Graphic>(m_numText), m_ad, m_buyBtn, m_num})
        graphic->SetColor(color);
}

void VideoItemView::ADSBtnOnclick() {
    if (isWathching) return;
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
    // A screen left open across midnight still counts the day it opened on.
    InitTime();
    // Read after `InitTime`, so a count from the day before no longer blocks the tap. The return
    // comes before `isWathching` is set, leaving the button free.
    if (Prefs::GetInt(KeyName::Shop_Watch_All_Number) >= maxDayGet) {
        ToastMgr::Instance().ShowMessage(LocalizationManager::Instance().GetTextById(kSpentTextId),
                                         kSpentToastSeconds);
        return;
    }
    isWathching = true;
    DirarOdidIze::DataAPI(APIstatEvent::click_iap_ads);
    if (!PlayerDataManger::useRadirAza) {
        Earn();
        return;
    }
    // The last delegate does without the item what `SuccessInvoke` would have done: it counts the
    // advertisement and grants the coins. It reads the count when it runs, so changes made since
    // the tap are kept.
    ShowRewardedAd(eEntranceType::cachout_ads, *this, {this, &VideoItemView::OnAdClosed},
                   {kNoOwner, [] {
                        Prefs::SetInt(KeyName::Shop_Watch_All_Number,
                                      Prefs::GetInt(KeyName::Shop_Watch_All_Number) + 1);
                        OwedRewards::Grant({RewardKind::Coins, kRewardCoins});
                    }});
}

void VideoItemView::OnAdClosed(bool /*fromAd*/, std::int32_t rewardCount) {
    if (rewardCount > 0)
        Earn();
    else
        isWathching = false;
}

void VideoItemView::Earn() {
    // The coins are the player's from now on, whatever becomes of this screen.
    if (m_reward == OwedRewards::kNoTicket)
        m_reward = OwedRewards::Instance().Owe({{RewardKind::Coins, kRewardCoins}});
    const Action success{this, &VideoItemView::SuccessInvoke};
    // Replaces a call still waiting, so that one ticket leads to one completion and the count
    // rises by 1, not 2.
    CancelCalls(success);
    CallLater(kRewardDelaySeconds, success);
}

void VideoItemView::SuccessInvoke() {
    CancelCalls({this, &VideoItemView::SuccessInvoke});
    Prefs::SetInt(KeyName::Shop_Watch_All_Number,
                  Prefs::GetInt(KeyName::Shop_Watch_All_Number) + 1);
    ADSBtnShow();
    isWathching = false;
    // The member is emptied before the ticket is handed over, so the next advertisement gets a
    // ticket of its own. Whoever receives the ticket takes over its payment; paying it here as
    // well would bypass the coin flight.
    const OwedRewards::Ticket reward = std::exchange(m_reward, OwedRewards::kNoTicket);
    if (OnAdFinish)
        OnAdFinish(reward);
    else
        OwedRewards::Instance().Pay(reward);
}

}  // namespace plume
