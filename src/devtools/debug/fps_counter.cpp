/*
 * Counts frames and, at the first update past a period's end, turns the count into a whole rate
 * and starts again.
 */
#include "devtools/debug/fps_counter.h"

#include "engine/core/time.h"

namespace plume::Framework {

void EFPSCounter::Update() {
    Update(Time::RealTime());
}

void EFPSCounter::Update(double now) {
    ++FPSAccumulator;
    const auto seconds = static_cast<float>(now);
    deltaTime = (seconds - lastUpdateTime) * 1000;
    lastUpdateTime = seconds;
    if (seconds > FPSNextPeriod) {
        // With a period of 0.5, 31 frames give 62; a fraction is cut off.
        currentFPS =
            static_cast<std::int32_t>(static_cast<float>(FPSAccumulator) / FPSMeasurePeriod);
        FPSAccumulator = 0;
        FPSNextPeriod += FPSMeasurePeriod;
    }
}

}  // namespace plume::Framework
