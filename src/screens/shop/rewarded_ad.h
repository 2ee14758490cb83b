#pragma once

#include <cstdint>

#include "engine/core/delegate.h"
#include "platform/host/ad_placements.h"

namespace plume {

class Component;

/// The host's answer to a rewarded advertisement; a `rewardCount` above 0 means that it was
/// watched to the end.
using RewardedAdClosed = Delegate<void(bool fromAd, std::int32_t rewardCount)>;

/// Asks the host for a rewarded advertisement at `placement`, and logs its answer. `closed`
/// hears the answer while `owner` lives. Once the owner has gone, an advertisement watched to the
/// end is rewarded by `orphaned` instead, a delegate that needs no screen, so that nothing that
/// the player watched is lost.
void ShowRewardedAd(eEntranceType placement, Component& owner, RewardedAdClosed closed,
                    Action orphaned);

}  // namespace plume
