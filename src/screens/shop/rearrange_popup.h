#pragma once

#include <cstdint>
#include <string_view>

#include "engine/canvas/pointer_event.h"
#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"
#include "gameplay/player/owed_rewards.h"

namespace plume {

class Node;

/// The shuffle-for-an-advertisement popup, "UIForm/Canvas_RearrangeItem": one shuffle booster
/// for a rewarded advertisement. It can only be closed while no advertisement is pending. The
/// game's flow does not open it.
class RearrangeItemCtrl final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "RearrangeItemCtrl";
    /// Seconds between the end of the advertisement and the booster.
    static constexpr float kRewardDelaySeconds = 0.3F;

    void OnOpen() override;
    /// Pays a booster already earned.
    void OnClose() override;

    void OKBtnOnclicke(PointerEventData& data);
    void CloseBtnOnclicke(PointerEventData& data);
    /// The booster, 0.3 s after the advertisement; then the popup closes.
    void AddOutOfOrderSuccess();

    /// An advertisement or its booster is pending.
    bool isWathching = false;

private:
    void OnAdClosed(bool fromAd, std::int32_t rewardCount);
    void Earn();

    Ref<Node> OKBtn;
    Ref<Node> CloseBtn;
    OwedRewards::Ticket m_reward = OwedRewards::kNoTicket;
};

}  // namespace plume
