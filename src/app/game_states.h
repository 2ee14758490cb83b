#pragma once

#include <array>

#include "framework/states/game_state_manager.h"
#include "app/launch_state.h"
#include "app/loading_state.h"

namespace plume {

/// The game's top-level states, which the program declares to `CGameStateMgr` before the shell
/// makes it. The shell enters the loading state first; the launch state is entered only by name.
inline constexpr std::array kGameStates{
    GameStateClassOf<CLoadingState>(),
    GameStateClassOf<CLaunchState>(),
};

}  // namespace plume
