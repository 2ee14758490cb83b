#pragma once

namespace plume {

/// What the player's data tells the lives manager when the lives or the unlimited period are
/// set; `StrengthMgr` implements it.
class StrengthListener {
public:
    virtual ~StrengthListener() = default;

    /// The lives have just been stored as `strength`, 0 or more.
    virtual void StrengthValueChange(int strength) = 0;
    /// A period of unlimited lives has just been stored, of more than 0 seconds.
    virtual void IllimitedAllTimeChange() = 0;
};

}  // namespace plume
