#pragma once

#include "engine/core/ref.h"

namespace plume {

class Node;

/// What the player's data and the screens ask of the lives manager, which the player data holds
/// as `PlayerDataManger::strengthMgr`; `StrengthMgr` implements it.
class StrengthListener {
public:
    virtual ~StrengthListener() = default;

    /// The lives have just been stored as `strength`, 0 or more.
    virtual void StrengthValueChange(int strength) = 0;
    /// A period of unlimited lives has just been stored, of more than 0 seconds.
    virtual void IllimitedAllTimeChange() = 0;

    /// The home page shows its lives widget, `strengthRoot`: bind it, apply the time that passed,
    /// run the countdown and show the state.
    virtual void Check(Ref<Node> strengthRoot) = 0;
    /// (Re)starts the one-second timer of the present state.
    virtual void CheckCountdown() = 0;
    /// Shows the bound widget for the present state.
    virtual void ShowType() = 0;
    /// The home page closes: the widget is no longer updated.
    virtual void OnClose() = 0;
};

}  // namespace plume
