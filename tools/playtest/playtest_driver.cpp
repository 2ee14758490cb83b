/*
 * Turns lengths and taps into single frames for the command code: 100 ms becomes 6 frames, and 0
 * still runs one.
 */
#include "playtest/playtest_driver.h"

#include <algorithm>
#include <cmath>

namespace plume {

void PlaytestDriver::RunFor(double milliseconds) {
    const long frames = std::max(1L, std::lround(milliseconds / kFrameMilliseconds));
    for (long i = 0; i < frames; ++i) Frame();
}

void PlaytestDriver::Tap(Vec2 position) {
    Pointer(PointerInput::Phase::Down, position);
    Pointer(PointerInput::Phase::Up, position);
}

}  // namespace plume
