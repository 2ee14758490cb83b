#pragma once

#include <chrono>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/engine.h"

namespace plume {

/// An engine on a stepped clock, over the baked data and a player folder of its own, as a test
/// needs it: each frame lasts exactly as long as it is told to.
class TestEngine {
public:
    explicit TestEngine(std::uint64_t seed = 1);

    /// Advances the clock by `step`, then runs a frame.
    void Frame(std::chrono::nanoseconds step = SteppedClock::kFrame);
    void Frames(int count, std::chrono::nanoseconds step = SteppedClock::kFrame);

    Engine& Get() { return *m_engine; }
    SteppedClock& Clock() { return m_clock; }
    const std::filesystem::path& PlayerFolder() const { return m_playerFolder.Path(); }

private:
    TemporaryFolder m_playerFolder;
    SteppedClock m_clock;
    std::unique_ptr<Engine> m_engine;
};

}  // namespace plume
