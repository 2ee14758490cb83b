/*
 * Trades one rewarded advertisement for one shuffle booster, then closes itself. The OK button
 * sets `isWathching`, which blocks a second request and the close button until the answer is in
 * and the reward is paid. A watched advertisement first becomes a ticket in `OwedRewards`, and a
 * delayed call pays it, so the booster is already recorded if the popup goes away during the
 * delay.
 */
#include "screens/shop/rearrange_popup.h"

#include <utility>

#include "engine/scene/node.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "gameplay/player/player_data.h"
#include "screens/shop/rewarded_ad.h"

namespace plume {

void RearrangeItemCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    OKBtn = GetNode().Require("Bg/OkBtn");
    CloseBtn = GetNode().Require("Bg/CloseBtn");
    UIEventListener::AddOnClickListener(*OKBtn, {this, &RearrangeItemCtrl::OKBtnOnclicke});
    UIEventListener::AddOnClickListener(*CloseBtn, {this, &RearrangeItemCtrl::CloseBtnOnclicke});
}

void RearrangeItemCtrl::OnClose() {
    BaseUIForm::OnClose();
    if (OKBtn)
        UIEventListener::RemoveOnClickListener(*OKBtn, {this, &RearrangeItemCtrl::OKBtnOnclicke});
    if (CloseBtn)
        UIEventListener::RemoveOnClickListener(*CloseBtn,
                                               {this, &RearrangeItemCtrl::CloseBtnOnclicke});
    // Covers a close during the reward delay. Taking the ticket out of the member keeps it from
    // being paid a second time; after a normal finish the member already holds `kNoTicket`.
    OwedRewards::Instance().Pay(std::exchange(m_reward, OwedRewards::kNoTicket));
}

void RearrangeItemCtrl::OKBtnOnclicke(PointerEventData& /*data*/) {
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
    if (isWathching) return;
    isWathching = true;
    if (!PlayerDataManger::useRadirAza) {
        Earn();
        return;
    }
    // The last delegate captures nothing, since it runs when the popup no longer exists: it grants
    // the shuffle directly, with no ticket and no delay.
    ShowRewardedAd(eEntranceType::outOfOrderAdd_ads, *this, {this, &RearrangeItemCtrl::OnAdClosed},
                   {kNoOwner, [] {
                        OwedRewards::Grant({RewardKind::Shuffle, 1});
                    }});
}

void RearrangeItemCtrl::OnAdClosed(bool /*fromAd*/, std::int32_t rewardCount) {
    // On a reward the flag stays set until `AddOutOfOrderSuccess`. Without one it is cleared here,
    // or the player could neither try again nor close the popup.
    if (rewardCount > 0)
        Earn();
    else
        isWathching = false;
}

void RearrangeItemCtrl::Earn() {
    // A ticket still pending is reused, so a repeated answer owes one shuffle and not two.
    // Cancelling before scheduling likewise leaves a single call, with its delay started afresh.
    if (m_reward == OwedRewards::kNoTicket)
        m_reward = OwedRewards::Instance().Owe({{RewardKind::Shuffle, 1}});
    const Action grant{this, &RearrangeItemCtrl::AddOutOfOrderSuccess};
    CancelCalls(grant);
    CallLater(kRewardDelaySeconds, grant);
}

void RearrangeItemCtrl::AddOutOfOrderSuccess() {
    CancelCalls({this, &RearrangeItemCtrl::AddOutOfOrderSuccess});
    // Must be cleared before the call to `CloseBtnOnclicke` below, which returns at once while the
    // flag is set and would leave the popup open.
    isWathching = false;
    OwedRewards::Instance().Pay(std::exchange(m_reward, OwedRewards::kNoTicket));
    PointerEventData none;
    CloseBtnOnclicke(none);
}

void RearrangeItemCtrl::CloseBtnOnclicke(PointerEventData& /*data*/) {
    if (isWathching) return;
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_RearrangeItem);
}

}  // namespace plume
