#include "engine/core/time.h"

#include <chrono>

#include "engine/engine.h"

namespace plume::Time {

float DeltaTime() {
    return Engine::Current().GetFrameTime().delta;
}

double GameTime() {
    return Engine::Current().GetFrameTime().game;
}

double RealTime() {
    return std::chrono::duration<double>(Engine::Current().GetClock().Elapsed()).count();
}

float FixedStepFraction() {
    return static_cast<float>(Engine::Current().GetFrameTime().unstepped / kFixedStep);
}

int FrameCount() {
    return Engine::Current().GetFrameTime().count;
}

std::int64_t UnixMilliseconds() {
    return Engine::Current().GetClock().UnixMilliseconds();
}

}  // namespace plume::Time
