/*
 * Wraps the owner and its two delegates into one listener for the host, and decides when the
 * answer arrives which of them hears it.
 */
#include "screens/shop/rewarded_ad.h"

#include <memory>

#include <fmt/core.h>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/core/framework_log.h"
#include "platform/host/ads_bridge.h"
#include "platform/host/host_listeners.h"

namespace plume {

void ShowRewardedAd(eEntranceType placement, Component& owner, RewardedAdClosed closed,
                    Action orphaned) {
    const Ref<Component> alive(owner);
    const auto answer = [alive, closed = std::move(closed), orphaned = std::move(orphaned)](
                            bool fromAd, std::int32_t rewardCount) {
        // `closed` may be bound to the owner, so it is not touched once the owner has gone. In
        // that case a `rewardCount` of 1 runs `orphaned`, while 0 is merely logged.
        if (alive)
            closed(fromAd, rewardCount);
        else if (rewardCount > 0)
            orphaned();
        Log::Info(fmt::format("广告回调  arg1：{}--arg2:{}", fromAd, rewardCount));
    };
    // The listener is bound to `kNoOwner`, not to `owner`, so the answer still gets through after
    // the owner's end.
    RadirAza::ShowRewardAD(
        NameOf(placement),
        std::make_shared<RewardAdCloseListener>(RewardAdCloseListener::Callback(kNoOwner, answer)),
        true);
}

}  // namespace plume
