#pragma once

namespace plume {

// Which of the solver's objects may meet which.

/// Bodies meet everything; static colliders meet only bodies; an object whose colliders are all
/// off is in no group and meets nothing, rays included.
inline constexpr int kBodyGroup = 1;
inline constexpr int kStaticGroup = 2;
inline constexpr int kEveryGroup = -1;
inline constexpr int kBodyMask = kEveryGroup;
inline constexpr int kStaticMask = kEveryGroup ^ kStaticGroup;
inline constexpr int kNoGroup = 0;

}  // namespace plume
