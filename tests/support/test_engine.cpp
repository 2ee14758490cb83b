/*
 * Builds an engine on default settings and a temporary player folder, and moves the stepped clock
 * before each RunFrame, so that the frame already sees the new time.
 */
#include "support/test_engine.h"

#include "engine/core/settings.h"

namespace plume {

TestEngine::TestEngine(std::uint64_t seed) {
    const std::filesystem::path data = FindDataFolder();
    m_engine = std::make_unique<Engine>(
        EngineSetup{data, m_playerFolder.Path(), Settings::Defaults(data), seed}, m_clock);
}

void TestEngine::Frame(std::chrono::nanoseconds step) {
    m_clock.Advance(step);
    m_engine->RunFrame();
}

void TestEngine::Frames(int count, std::chrono::nanoseconds step) {
    for (int i = 0; i < count; ++i) Frame(step);
}

}  // namespace plume
