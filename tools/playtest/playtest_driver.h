#pragma once

#include <stdexcept>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace plume {

class HostControl;

/// A command's own failure: its text becomes the answer's "error".
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the commands that play need of the running game.
class PlaytestDriver {
public:
    virtual ~PlaytestDriver() = default;

    /// Runs one frame of a sixtieth of a second.
    virtual void Frame() = 0;
    /// Pushes a pointer event and runs the frame that takes it.
    virtual void Pointer(PointerInput::Phase phase, Vec2 position) = 0;
    /// How the outside answers the game.
    virtual HostControl& Host() = 0;

    /// Frames in `milliseconds`, at least one.
    void RunFor(double milliseconds);
    /// A press and a release at the point, a frame apart.
    void Tap(Vec2 position);
};

/// Milliseconds of one frame of the stepped clock.
inline constexpr double kFrameMilliseconds = 1000.0 / 60.0;

}  // namespace plume
