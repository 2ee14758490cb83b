#pragma once

namespace plume {

class Node;

/// What the screens that end or interrupt a level have in common: the lives rule of giving up,
/// and the restart of the level under way.
namespace LevelOutcome {

/// Seconds that a popup's panel takes to spring open, from a fraction of its size.
inline constexpr float kOpenSeconds = 0.3F;
inline constexpr float kOpenFromScale = 0.6F;

/// Springs a popup's panel open: it grows to its size with a small overshoot.
void SpringOpen(Node& panel);
/// Keeps the rays under the panel's "Rays" turning and its "Glow" breathing while the panel
/// lives; a panel without them is left as it is.
void Shine(Node& panel);

/// Whether lives are counted, as they are unless they are unlimited.
bool LivesAreCounted();
/// Whether the player may give up and play again: a life is left, or lives are unlimited.
bool CanGiveUp();
/// Takes one life, unless lives are unlimited. The lives never fall below 0.
void DeductStrength();
/// Builds the current level again, restarts its clock with a fresh time and shows 0 stars on
/// the in-level screen, if it is open. Takes no life.
void RestartLevel();

}  // namespace LevelOutcome

}  // namespace plume
