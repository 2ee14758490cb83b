#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "gameplay/player/owed_rewards.h"

namespace plume {

class Graphic;
class Label;

/// The watch-an-advertisement-for-coins button. It sits on a button node in the shop's list, the
/// main menu's shop page, the continue screens and the booster purchase popup, and all of its
/// copies share one count of rewarded advertisements a day, `maxDayGet`. It also starts the
/// day's counts again, those of the advertisements for lives included, when it first shows on a
/// new day.
///
/// The coins of a rewarded advertisement are owed from the moment the advertisement ends (see
/// `OwedRewards`); 0.3 s later the button hands their ticket to its owner's `OnAdFinish`, which
/// flies them to its counter and pays the ticket as they land. The node needs the children
/// "BuyBtn", "BuyBtn/ad", "BuyBtn/num" and "BuyBtn/num/Text" (the template "Kit/VideoItem").
class VideoItemView final : public Component {
public:
    static constexpr std::string_view kTypeName = "VideoItemView";

    /// The coins that one rewarded advertisement earns.
    static constexpr int kRewardCoins = 10;
    /// Seconds between the end of a rewarded advertisement and its reward, so that the reward
    /// shows once the advertisement is gone.
    static constexpr float kRewardDelaySeconds = 0.3F;
    /// The colour of a button whose advertisements are spent for the day.
    static constexpr Color grey{0.3F, 0.3F, 0.3F, 1};

    /// Stored entries: the day of the year of the last reset, and the advertisements for coins
    /// and for lives watched since.
    static constexpr std::string_view kLastDayKey = "shopAdLastDay";

    /// The owner's reward: it pays `coins` when its flight lands.
    using Finish = Delegate<void(OwedRewards::Ticket coins)>;

    /// Rewarded advertisements for coins a day, over all the buttons.
    int maxDayGet = 10;
    /// An advertisement was asked for and has not ended yet.
    bool isWathching = false;
    /// Set by the owning screen when it opens and cleared when it closes. Without it the coins
    /// are paid at once.
    Finish OnAdFinish;

    /// Starts the day's counts again if the stored day is not today, then redraws.
    void InitTime();
    /// Shows the advertisements left today, and greys the button when none are.
    void ADSBtnShow();
    /// The tap: asks the host for a rewarded advertisement, unless one is pending or the day's
    /// are spent (a toast says so). A new day since the last reset starts its counts first.
    void ADSBtnOnclick();
    /// The reward, 0.3 s after the advertisement: counts it, redraws and hands over the coins.
    void SuccessInvoke();

    /// The advertisements for coins left today.
    int Left() const;

    void Describe(Fields& fields) override;

protected:
    void Started() override;

private:
    /// The host's answer; `rewardCount` above 0 means that the advertisement was watched.
    void OnAdClosed(bool fromAd, std::int32_t rewardCount);
    /// Owes the coins and schedules `SuccessInvoke`.
    void Earn();

    Ref<Graphic> m_buyBtn;
    Ref<Graphic> m_ad;
    Ref<Graphic> m_num;
    Ref<Label> m_numText;
    /// The coins of the advertisement whose reward is pending.
    OwedRewards::Ticket m_reward = OwedRewards::kNoTicket;
};

}  // namespace plume
