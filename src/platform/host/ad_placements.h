#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace plume {

/// Where in the game an advertisement is asked for; the host takes the placement by name.
enum class eEntranceType {
    /// Rewarded: coins for an advertisement.
    cachout_ads,
    /// Rewarded: continue after a full slot row.
    outOfBox_ads,
    /// Rewarded: more time once the countdown has run out.
    timeUp_ads,
    tipsAdd_ads,
    retractAdd_ads,
    /// Rewarded: a shuffle.
    outOfOrderAdd_ads,
    /// Rewarded: double the stars of a won level.
    starTwo_ads,
    /// Interstitial after a lost level.
    fail_ads,
    /// Interstitial after a won level.
    success_ads,
    /// Interstitial on closing the full-row screen.
    fail_boxOut_Close_ads,
    /// Interstitial on closing the time-up screen.
    fail_timeOut_Close_ads,
    /// Interstitial inside a level.
    game_ads,
    /// Rewarded: one more life.
    more_live_ads,
};

inline constexpr std::array<std::string_view, 13> kEntranceTypeNames{
    "cachout_ads",
    "outOfBox_ads",
    "timeUp_ads",
    "tipsAdd_ads",
    "retractAdd_ads",
    "outOfOrderAdd_ads",
    "starTwo_ads",
    "fail_ads",
    "success_ads",
    "fail_boxOut_Close_ads",
    "fail_timeOut_Close_ads",
    "game_ads",
    "more_live_ads",
};
static_assert(kEntranceTypeNames.size() ==
              static_cast<std::size_t>(eEntranceType::more_live_ads) + 1);

constexpr std::string_view NameOf(eEntranceType placement) {
    return kEntranceTypeNames[static_cast<std::size_t>(placement)];
}

}  // namespace plume
