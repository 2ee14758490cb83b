#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/core/singleton.h"
#include "platform/data/developer_tables.h"
#include "platform/data/user_data.h"

namespace plume {

/// The app's own data: the developer tables, the two switches that choose the service and the
/// resources, and a server clock that runs from the device's UTC time at start on the engine's
/// real time, so that a change of the device's clock later does not move it. Made and destroyed
/// by the shell; main thread only.
class GameDataMgr final : public CSingleton<GameDataMgr> {
public:
    static constexpr std::string_view kTypeName = "GameDataMgr";

    DeveloperTables& table() const { return *m_table; }
    SimulationUserData& userData() const { return *m_userData; }

    /// Starts the server clock at the device's UTC time.
    void SimulationSvrData();
    /// Whole seconds of the device's UTC clock since 1970.
    static std::int32_t GetLocalUtcTimestamp();
    /// Sets the server clock, in Unix seconds, as of now.
    void SetServerTime(std::int32_t serverTime);
    /// The server clock now, in Unix seconds.
    std::int32_t GetCurrentUTCTime() const;

    /// The service's environment: 0 none, 1 developing, 2 and 3 testing, 4 release.
    std::int32_t ServiceType = 1;
    /// Where bundles come from: 0 the app's own folder, 1 the development server, 2 and 3 the
    /// test server, 4 the release server.
    std::int32_t ResourceType = 1;
    bool isdebug = false;
    bool DoLoginGames = false;
    bool BaseResLoadFinish = false;
    bool BookReadingFormIsOn = false;
    bool InAutoTest = false;

protected:
    void Init() override;

private:
    std::unique_ptr<DeveloperTables> m_table;
    std::unique_ptr<SimulationUserData> m_userData;
    /// Unix seconds, as last set.
    std::int32_t m_svrTime = 0;
    /// Real seconds since start-up when it was set.
    float s_upToLoginSec = 0;
};

}  // namespace plume
