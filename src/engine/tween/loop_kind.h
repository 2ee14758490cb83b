#pragma once

namespace plume {

enum class LoopKind {
    /// Every pass goes from the start to the end.
    Restart,
    /// Every second pass goes back. Not for sequences.
    Yoyo,
    /// Every pass goes on from where the last one ended. Not for sequences.
    Incremental,
};

inline constexpr int kLoopForever = -1;

}  // namespace plume
