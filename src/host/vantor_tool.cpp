// The stand-in's advertisements, store, network time and remote level configuration.

#include "engine/core/log.h"
#include "engine/java/java_bridge.h"
#include "engine/java/java_proxy.h"
#include "host/desktop_host.h"

namespace plume {

using Listener = std::shared_ptr<JavaProxy>;

// The handlers check and record a call before they act on it. Where a listener is due an answer,
// the handler does not call it directly but passes the call to `Later` or `m_control.Hold`.
void DesktopHost::RegisterTool(JavaBridge& bridge) {
    const std::string tool(HostNames::kTool);

    bridge.Register(tool, "showRewardAD",
                    [this](bool fromGame, std::string entrance, Listener listener) {
                        // The expected interface differs from that of `showFullVideoAD`, because
                        // `adClose` takes two arguments here and one there.
                        ExpectListener(listener, HostNames::kRewardAdCloseListener);
                        Record("showRewardAD", {fromGame, entrance, ListenerArgument(listener)});
                        LogInfo("host: a rewarded advertisement at {}", entrance);
                        // The copied `shared_ptr` keeps the listener alive until the deferred
                        // call, after this handler has returned. The first argument is true for a
                        // skipped advertisement as well; only the count tells the outcomes apart,
                        // `kRewardCount` or 0.
                        const auto close = [listener](int rewardCount) {
                            listener->Call("adClose", true, rewardCount);
                        };
                        // The setting is read when the advertisement is requested, so changing it
                        // later does not alter a close that is already queued. A held
                        // advertisement closes with the full reward once its action is run.
                        switch (m_control.Ads()) {
                            case AdAnswer::Reward:
                                Later([close] { close(kRewardCount); });
                                break;
                            case AdAnswer::Skip:
                                Later([close] { close(0); });
                                break;
                            case AdAnswer::Hold:
                                m_control.Hold([close] { close(kRewardCount); });
                                break;
                        }
                    });

    bridge.Register(
        tool, "showFullVideoAD", [this](bool fromGame, std::string entrance, Listener listener) {
            ExpectListener(listener, HostNames::kAdCloseListener);
            Record("showFullVideoAD", {fromGame, entrance, ListenerArgument(listener)});
            LogInfo("host: an interstitial advertisement at {}", entrance);
            // A skipped interstitial is one that could not be shown.
            const auto close = [listener](bool shown) { listener->Call("adClose", shown); };
            // The same setting as for rewarded advertisements decides here, but there is no count
            // to pass: Reward only means that the interstitial was shown, and a held one also
            // closes as shown.
            switch (m_control.Ads()) {
                case AdAnswer::Reward:
                    Later([close] { close(true); });
                    break;
                case AdAnswer::Skip:
                    Later([close] { close(false); });
                    break;
                case AdAnswer::Hold:
                    m_control.Hold([close] { close(true); });
                    break;
            }
        });

    bridge.Register(tool, "showBannerAds", [this](std::string entrance) {
        Record("showBannerAds", {entrance});
        LogInfo("host: a banner at {}", entrance);
    });
    bridge.Register(tool, "hideBannerAds", [this] {
        Record("hideBannerAds", {});
        LogInfo("host: the banner is hidden");
    });

    bridge.Register(tool, "launchBillingFlow", [this](std::string sku) {
        Record("launchBillingFlow", {sku});
        LogInfo("host: the store opens for {}", sku);
        // Only Grant and Hold lead to `Grant`. A cancelled purchase is logged and the game is told
        // nothing from here. The closures copy `sku`, since the handler's own string is gone by
        // the time they run.
        switch (m_control.Billing()) {
            case BillingAnswer::Grant:
                Later([this, sku] { Grant(sku); });
                break;
            case BillingAnswer::Cancel:
                LogInfo("host: the purchase of {} was cancelled", sku);
                break;
            case BillingAnswer::Hold:
                m_control.Hold([this, sku] { Grant(sku); });
                break;
        }
    });

    // Reads the install's field at each call, so a change to it shows in the next answer.
    bridge.Register(tool, "isRemoveAdsUser", [this] {
        Record("isRemoveAdsUser", {});
        return m_install.removesAds;
    });

    bridge.Register(tool, "getNetTimeStamp", [this] {
        Record("getNetTimeStamp", {});
        return NetworkTime();
    });

    bridge.Register(tool, "arriveLevel", [this](std::int32_t level) {
        // Widening to 64 bits loses nothing, and the braces would reject a narrowing conversion at
        // compile time.
        Record("arriveLevel", {std::int64_t{level}});
        LogInfo("host: level {} reached", level);
    });

    // Hands over the configuration from the host's options as it stands, without parsing or
    // checking it here.
    bridge.Register(tool, "levelConfig", [this] {
        Record("levelConfig", {});
        return m_options.levelConfig;
    });

    bridge.Register(tool, "showRateDialog", [this] {
        Record("showRateDialog", {});
        LogInfo("host: the rating dialog would show");
    });

    // The ranking goes through the ranking service; these two only close their listeners,
    // with nothing done.
    bridge.Register(
        tool, "getRankingData",
        [this](std::string userName, std::int64_t score, std::string coinRank, Listener listener) {
            ExpectListener(listener, HostNames::kRankingListener);
            Record("getRankingData", {userName, score, coinRank, ListenerArgument(listener)});
            // The listener still hears back, so a caller that waits for `adClose` is not left
            // hanging. The argument must be a string here, whereas `updateName` passes a boolean
            // to the method of the same name.
            Later([listener] { listener->Call("adClose", std::string()); });
        });
    bridge.Register(tool, "updateName", [this](std::string userName, Listener listener) {
        ExpectListener(listener, HostNames::kUpdateNameListener);
        Record("updateName", {userName, ListenerArgument(listener)});
        // False goes with the fact that no name was changed here.
        Later([listener] { listener->Call("adClose", false); });
    });
}

}  // namespace plume
