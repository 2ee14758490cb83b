#pragma once

/// Flags of the player's data that floors beneath it must read. The player data refers to them
/// under its own names. Main thread only.
namespace plume::GameFlags {

/// Whether this is a debug build as the host reports it. True from the start, so that the game
/// log writes during start-up, until the device profile learns otherwise.
inline bool isDebug = true;

/// Whether the build runs without the host layer. Never set by the game; a test may set it.
inline bool VantorBuild = false;

}  // namespace plume::GameFlags
