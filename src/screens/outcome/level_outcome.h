#pragma once

namespace plume {

/// What the screens that end or interrupt a level have in common: the lives rule of giving up,
/// and the restart of the level under way.
namespace LevelOutcome {

/// Whether the player may give up and play again: a life is left, or lives are unlimited.
bool CanGiveUp();
/// Takes one life, unless lives are unlimited. The lives never fall below 0.
void DeductStrength();
/// Builds the current level again, restarts its clock with a fresh time and shows 0 stars on
/// the in-level screen, if it is open. Takes no life.
void RestartLevel();

}  // namespace LevelOutcome

}  // namespace plume
