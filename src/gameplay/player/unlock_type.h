#pragma once

#include <optional>
#include <string_view>

#include "gameplay/player/owed_rewards.h"

namespace plume {

/// The four boosters, as the booster buttons, their views and the unlock popup name them.
enum class UnlockType : int {
    UnlockTips = 1,
    UnlockRevoke = 2,
    UnlockFreeze = 3,
    UnlockOutOfOrder = 4,
};

/// What the player data keeps of each booster.
struct BoosterFacts {
    UnlockType type;
    /// The stored integer that is 1 once the booster is unlocked.
    std::string_view lockKey;
    /// The level from which it is unlocked.
    int unlockLevel;
    RewardKind reward;
};

/// The boosters in the order in which they unlock.
inline constexpr BoosterFacts kBoosters[] = {
    {UnlockType::UnlockTips, "TipsBtnLock", 3, RewardKind::Hint},
    {UnlockType::UnlockRevoke, "RetractBtnLock", 5, RewardKind::Undo},
    {UnlockType::UnlockFreeze, "FreezeBtnLock", 10, RewardKind::Freeze},
    {UnlockType::UnlockOutOfOrder, "OutOfOrderBtnLock", 15, RewardKind::Shuffle},
};

/// The facts of a booster; none for a number that names none.
constexpr std::optional<BoosterFacts> BoosterOf(int type) {
    for (const BoosterFacts& booster : kBoosters) {
        if (static_cast<int>(booster.type) == type) return booster;
    }
    return std::nullopt;
}
constexpr BoosterFacts BoosterOf(UnlockType type) {
    return *BoosterOf(static_cast<int>(type));
}

}  // namespace plume
