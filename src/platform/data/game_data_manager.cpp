/*
 * Keeps a server clock as two values set together, the server's second and the engine's real time
 * at that moment; a reading adds the real time passed since.
 */
#include "platform/data/game_data_manager.h"

#include "engine/core/time.h"

namespace plume {

void GameDataMgr::Init() {
    CSingleton::Init();
    m_table = DeveloperTables::Make();
    SimulationSvrData();
}

void GameDataMgr::SimulationSvrData() {
    m_userData = std::make_unique<SimulationUserData>();
    SetServerTime(GetLocalUtcTimestamp());
}

std::int32_t GameDataMgr::GetLocalUtcTimestamp() {
    constexpr std::int64_t kMillisecondsPerSecond = 1000;
    return static_cast<std::int32_t>(Time::UnixMilliseconds() / kMillisecondsPerSecond);
}

void GameDataMgr::SetServerTime(std::int32_t serverTime) {
    m_svrTime = serverTime;
    s_upToLoginSec = static_cast<float>(Time::RealTime());
}

std::int32_t GameDataMgr::GetCurrentUTCTime() const {
    const float passed = static_cast<float>(Time::RealTime()) - s_upToLoginSec;
    // Set to 1000 at real time 5.0, the clock reads 1007 at 12.9: the fraction is cut.
    return m_svrTime + static_cast<std::int32_t>(passed);
}

}  // namespace plume
