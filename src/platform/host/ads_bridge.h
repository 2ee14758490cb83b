#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/java/java_bridge.h"
#include "platform/host/host_listeners.h"

namespace plume {

/// The host's advertisements, purchases, rating dialog, network time, remote level
/// configuration, advertisement removal and level report, reached through static methods of
/// its Java class. In a build without the host (`GameFlags::VantorBuild`) each call gives what
/// an editor expects, without Java: advertisements end at once as watched and rewarded, and a
/// purchase succeeds at once. What the host throws reaches the caller. Main thread only.
class RadirAza {
public:
    static constexpr std::string_view kJavaClass =
        "com.brosken.dunmarrowfell.quibbleton.base.vantor.VantorTool";

    /// The host calls the listener once the advertisement has ended or failed to show, then
    /// with a `rewardCount` of 0. `entrance` is a name of `eEntranceType`.
    static void ShowRewardAD(std::string_view entrance,
                             std::shared_ptr<RewardAdCloseListener> listener, bool isFromVantor);
    /// The host calls the listener when the interstitial closes, also when none was shown.
    static void ShowFullVedioAD(std::string_view entrance,
                                std::shared_ptr<AdCloseListener> listener, bool isFromVantor);
    /// Asks the host for a banner, unless the game believes that one is shown.
    static void ShowBannerAds(std::string_view entrance);
    /// Hides the banner, if the game believes that one is shown.
    static void HideBannerAds();
    /// Starts the store's purchase flow and returns at once. A granted product comes back as
    /// the event `KeyName::GetBillingCallback` with the product id; a cancelled one, never.
    static void LaunchBillingFlow(std::string_view sku);
    static bool IsRemoveAdsUser();
    /// The network time, in Unix milliseconds; the device's clock without the host.
    static std::int64_t GetNetTimeStamp();
    /// Reports that a level was reached.
    static void Pass20Level(std::int32_t level);
    /// The remote level configuration as JSON; "" when there is none.
    static std::string LevelConfig();
    static void ShowRateDialog();
    static void GetRankingData(std::string_view userName, std::int64_t score,
                               std::shared_ptr<RankingListener> listener,
                               std::string_view coinRank);
    static void UpdateName(std::string_view userName, std::shared_ptr<UpdateNameListener> listener);
    /// The device's short vibration; the duration, in milliseconds, is not used.
    static void Vibrate(std::int64_t time);

    /// Whether the game believes that a banner is shown; the host does not say.
    static bool IsShowingBannerAds() { return isShowingBannerAds; }

private:
    static const JavaClass& Android();

    static inline bool isShowingBannerAds = false;
};

}  // namespace plume
