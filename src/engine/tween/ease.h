#pragma once

namespace plume {

/// How a tween's progress follows its time. "In" starts slowly and "out" ends slowly; "back"
/// overshoots by a tenth.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    /// One even sweep from the start to the end.
    Flash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The progress at a time from 0 to 1: exactly 0 at the start and exactly 1 at the end.
float Evaluate(Ease ease, float time);

}  // namespace plume
