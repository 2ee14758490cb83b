#pragma once

#include <cstdint>

/// The running engine's time.
namespace plume::Time {

/// The length of a fixed step, in seconds. The physics is tuned for this value.
inline constexpr float kFixedStep = 0.02F;
/// A longer frame counts as this many seconds, so that a stall does not make the game leap.
inline constexpr float kLongestFrame = 0.1F;

/// Seconds of game time from the previous frame to this one.
float DeltaTime();
/// Seconds of game time from the start to this frame: the sum of the frame times.
double GameTime();
/// Seconds on the clock since the start, stalls included.
double RealTime();
/// How far the game time has run ahead of the last fixed step, from 0 to 1 of a step.
float FixedStepFraction();
/// 1 in the first frame.
int FrameCount();
/// The wall clock.
std::int64_t UnixMilliseconds();

}  // namespace plume::Time
