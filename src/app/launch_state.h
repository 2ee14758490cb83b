#pragma once

#include <string_view>

#include "framework/states/state.h"

namespace plume {

/// A game state that prepares the asset manager and the drawing quality and then hands over to
/// the loading state. The shell goes straight to the loading state, so only a developer who
/// enters "CLaunchState" by name comes through here.
class CLaunchState final : public GameStateBase {
public:
    static constexpr std::string_view kTypeName = "CLaunchState";
    /// The state that it hands over to.
    static constexpr std::string_view kNextState = "CLoadingState";

    CLaunchState() : GameStateBase(kTypeName) {}

    /// Copies the log's forwarding from the framework component, runs the asset manager's
    /// `Init`, sets the anti-aliasing by the render quality and hands over.
    void OnStateEnter() override;
    /// Goes to the loading state, then closes the launch picture.
    void OnConfigLoadFinish();
};

}  // namespace plume
