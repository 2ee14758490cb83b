/*
 * Drives the game's managers from one scene component. PrepareGameSystem makes them from
 * kShellManagers, copies the component's settings to GameDataMgr and enters the loading state.
 * OnUpdate and OnLateUpdate then pump them, and Quitting destroys them by name in
 * kShellTeardownOrder.
 */
#include "app/game_framework_impl.h"

#include <chrono>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "app/loading_state.h"
#include "app/shell_managers.h"

namespace plume {

namespace {

/// The wall clock's local time as "yyyy-MM-dd-HH_mm_ss".
std::string LocalTimeText() {
    const std::time_t seconds = static_cast<std::time_t>(Time::UnixMilliseconds() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0, so 124 and 2 print as 2024-03.
    return fmt::format("{:04}-{:02}-{:02}-{:02}_{:02}_{:02}", local.tm_year + 1900,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

const ShellManager* FindManager(std::string_view name) {
    for (const ShellManager& manager : kShellManagers) {
        if (manager.name == name) return &manager;
    }
    return nullptr;
}

}  // namespace

void GameFrameworkImpl::Describe(Fields& fields) {
    GameFramework::Describe(fields);
    fields.Add("debugForwardToVantor", debugForwardToVantor);
    fields.Add("isShowDebugPanel", isShowDebugPanel);
    fields.Add("isDubug", isDubug);
    fields.Add("DefSerType", DefSerType);
    fields.Add("DefResType", DefResType);
}

void GameFrameworkImpl::Init() {
    // Set before the base Init, so that code it runs can already use Instance().
    s_instance = this;
    GameFramework::Init();
}

// The managers come first, because the second call looks some of them up.
void GameFrameworkImpl::PrepareGameSystem() {
    Initialize();
    SetSystemPreparedDone();
}

void GameFrameworkImpl::Initialize() {
    for (const ShellManager& manager : kShellManagers) manager.create();
}

void GameFrameworkImpl::SetSystemPreparedDone() {
    m_isSystemPrepared = true;
    if (GameDataMgr* data = GameDataMgr::Instance()) {
        data->DoLoginGames = false;
        data->isdebug = isDubug;
    }
    // The data is filled before GotoState, so the loading state starts with these values in place.
    CheckIsNewInstall();
    CGameStateMgr* states = CGameStateMgr::Instance();
    // A test that runs the shell alone declares no states.
    if (states && states->gameState->GetState(CLoadingState::kTypeName)) {
        states->GotoState<CLoadingState>();
    }
}

void GameFrameworkImpl::CheckIsNewInstall() {
    if (GameDataMgr* data = GameDataMgr::Instance()) {
        data->ServiceType = DefSerType;
        data->ResourceType = DefResType;
    }
}

// None of the instances is checked for null, so the managers must be made before the first update.
void GameFrameworkImpl::OnUpdate() {
    // The forms are sorted, hidden and closed before the timers, and the object pool after.
    CUIManager::Instance()->Update();
    CTimerManager::Instance()->Update();
    CGameObjectPool::Instance()->Update();
}

void GameFrameworkImpl::OnLateUpdate() {
    CUIManager::Instance()->LateUpdate();
}

void GameFrameworkImpl::Quitting() {
    LOG::Info(fmt::format("Quitting:{}", LocalTimeText()));
    TearDown();
}

void GameFrameworkImpl::TearDown() {
    LOG::Error("InitGameSystem TearDown");
    // The names set the order, not the table; a name that kShellManagers lacks is passed over.
    for (const std::string_view name : kShellTeardownOrder) {
        if (const ShellManager* manager = FindManager(name)) manager->destroy();
    }
}

void GameFrameworkImpl::RecordCurReadProgressHandler(const std::any& arg) {
    // The pointer form of any_cast gives null instead of throwing: an argument of another type,
    // even a const char*, logs the prefix alone.
    const auto* text = std::any_cast<std::string>(&arg);
    WriteLog(Severity::Message,
             "----RecordCurReadProgressHandler---->" + (text ? *text : std::string()));
}

}  // namespace plume
