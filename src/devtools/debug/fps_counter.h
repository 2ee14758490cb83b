#pragma once

#include <cstdint>

namespace plume::Framework {

/// Counts frames over periods of real time and keeps the rate of the last whole period. The end
/// of a period moves on by exactly one period, so a counter that starts late closes a period at
/// each update until it has caught up with the clock.
class EFPSCounter {
public:
    /// `period` in seconds.
    explicit EFPSCounter(float period) : FPSMeasurePeriod(period) {}
    static EFPSCounter Create(float period) { return EFPSCounter(period); }

    /// Counts one frame at the real time `now`, in seconds since the start.
    void Update(double now);
    /// Counts one frame at the engine's real time.
    void Update();

    /// Frames a second over the last period; 60 before the first.
    std::int32_t currentFPS = 60;
    /// Milliseconds between the last two updates.
    float deltaTime = 0;

    std::int32_t FPSAccumulator = 0;
    /// Real seconds at which the current period ends.
    float FPSNextPeriod = 0;
    float FPSMeasurePeriod;
    float lastUpdateTime = 0;
};

}  // namespace plume::Framework
