#pragma once

namespace plume {

/// The state of the player's lives, stored as the integer entry "StrengthType".
enum class StrengthType : int {
    /// At or above the most that regeneration reaches; nothing regenerates.
    full = 0,
    /// Unlimited for good.
    illimited = 1,
    /// Unlimited for `PlayerDataManger::IllimitedAllTime` seconds from "Illimited_startTime".
    illimited_Time = 2,
    /// Below the most: one life comes every `AddStrengthTime` seconds from
    /// "Add_Countdown_startTime".
    add_Countdown = 3,
};

/// The stored state; a value that names none reads as it is, and matches no case.
StrengthType StoredStrengthType();
void StoreStrengthType(StrengthType type);

/// Whether the play button needs no life now: lives are unlimited, for good or for a time.
inline bool IsUnlimited(StrengthType type) {
    return type == StrengthType::illimited || type == StrengthType::illimited_Time;
}

}  // namespace plume
