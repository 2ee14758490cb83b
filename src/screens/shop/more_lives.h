#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/pointer_event.h"
#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"
#include "gameplay/player/owed_rewards.h"

namespace plume {

class Label;
class Node;

/// The more-lives popup, "UIForm/Canvas_MoreLives": one life for each rewarded advertisement,
/// up to ten a day, or five lives for 500 coins, with the shop opened over it when the coins are
/// short. It shows the lives and the countdown to the next one, and while it is open the main
/// menu leaves the purchases made in the shop to the shop. Lives bought here may go above the
/// five that regeneration reaches.
class MoreLivesCtr final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "MoreLivesCtr";

    /// Rewarded advertisements for lives a day.
    static constexpr int kAdsPerDay = 10;
    /// What five lives cost, in coins.
    static constexpr int kPrice = 500;
    static constexpr int kLivesBought = 5;
    /// Seconds between the end of a rewarded advertisement and its life.
    static constexpr float kRewardDelaySeconds = 0.3F;

    void OnOpen() override;
    void OnClose() override;

    /// Marks the popup open, reports it and shows the advertisement button.
    void Show();
    /// The normal or the spent look of the advertisement button.
    void ShowADSBtnType();
    /// The lives manager's countdown text, each second.
    void AddCountdownTimeShow(const Notification& notification);
    /// Adds lives at once, as a purchase does.
    void AddStrength(int number);

    void CloseBtnOnclicke(PointerEventData& data);
    void AddOneBtnOnclicke(PointerEventData& data);
    void AddFiveBtnOnclicke(PointerEventData& data);

private:
    void OnAdClosed(bool fromAd, std::int32_t rewardCount);
    /// Owes the life of an advertisement and schedules it.
    void Earn();
    /// The life of an advertisement, 0.3 s after it.
    void AdReward();
    /// Adds the lives of `ticket`, or `number` at once without one.
    void AddStrength(int number, OwedRewards::Ticket ticket);
    void ShowLives();
    /// The countdown with its clock; with none, whether the lives are full.
    void ShowCountdown(const std::string& text);

    Ref<Node> m_close;
    Ref<Node> m_addOne;
    Ref<Node> m_addOneNormal;
    Ref<Node> m_addOneSpent;
    Ref<Node> m_addFive;
    Ref<Label> m_lives;
    Ref<Label> m_countdown;
    /// The lives of the advertisements whose reward is pending, oldest first.
    std::vector<OwedRewards::Ticket> m_rewards;
};

}  // namespace plume
