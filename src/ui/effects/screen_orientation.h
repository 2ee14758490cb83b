#pragma once

namespace plume {

/// Which way up the phone is held, by the engine's numbers.
enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
};

/// The orientation now. The game holds itself in portrait, so it stays there unless the host
/// reports a turn.
ScreenOrientation CurrentScreenOrientation();
/// What the host reports when the phone turns.
void SetCurrentScreenOrientation(ScreenOrientation orientation);

}  // namespace plume
