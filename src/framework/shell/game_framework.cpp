/*
 * Connects the engine's lifecycle callbacks to the game's own systems. Started settles the quality
 * settings and the main-thread queue before it prepares the game systems, then requests the frame
 * rate. From then on Tick and LateTick forward to the update hooks once the systems are marked as
 * prepared, and exceptions from those hooks are counted instead of reaching the engine. Pause and
 * focus changes are logged and tallied.
 */
#include "framework/shell/game_framework.h"

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "framework/settings/quality_settings.h"
#include "framework/threads/main_thread_queue.h"

namespace plume {

namespace {

std::string_view TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

void GameFramework::SetLockFPS(bool lock) {
    lockFPS_Orvel = lock;
    setTargetFrameRate();
}

void GameFramework::setTargetFrameRate() {
    const std::string line = fmt::format("setTargetFrameRate:{}", GameSettings::c_renderFPS);
    // The lock decides only whether the rate is applied before or after the log line; the value is
    // the same either way.
    if (lockFPS_Orvel) Engine::Current().SetTargetFrameRate(GameSettings::c_renderFPS);
    LOG::Info(line);
    if (!lockFPS_Orvel) Engine::Current().SetTargetFrameRate(GameSettings::c_renderFPS);
}

int GameFramework::vantorTargetFrameRate() {
    return GameSettings::c_renderFPS;
}

void GameFramework::OnAndroidApplicationWillEnterForeground(std::string_view /*msg*/) {
    LOG::Error("播放后台切回广告");
}

void GameFramework::Init() {
    Scene::Instance().KeepAcrossScenes(GetNode());
}

void GameFramework::Started() {
    // The window holds the phone's portrait screen and never lets it sleep.
    GameSettings::Init();
    // Before anything can start another thread that hands work back.
    LoomUtil::Initialize();
    PrepareGameSystem();
    // Set before the call below, which reads the flag.
    lockFPS_Orvel = true;
    setTargetFrameRate();
}

void GameFramework::Tick() {
    if (!m_isSystemPrepared) return;
    try {
        OnUpdate();
    } catch (...) {
        CountEscapedException();
    }
}

void GameFramework::LateTick() {
    if (!m_isSystemPrepared) return;
    try {
        OnLateUpdate();
    } catch (...) {
        // Logged inside the handler, while the exception being handled is still the current one.
        LOG::ErrorOfCurrentException();
        CountEscapedException();
    }
}

void GameFramework::Paused(bool paused) {
    LOG::Info(fmt::format("Paused:{},FocusCount={},PauseCount={}", TrueOrFalse(paused),
                          m_appFocusCount, m_appPauseCount));
    // Each pause adds one and each resume takes one away, so matched pairs cancel out. The log
    // line above shows the count before this change.
    m_appPauseCount += paused ? 1 : -1;
}

void GameFramework::Focused(bool focused) {
    LOG::Info(fmt::format("Focused:{},FocusCount={},PauseCount={}", TrueOrFalse(focused),
                          m_appFocusCount, m_appPauseCount));
    m_appFocusCount += focused ? 1 : -1;
}

}  // namespace plume
