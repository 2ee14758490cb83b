#pragma once

#include <string_view>

#include "framework/core/component_singleton.h"

namespace plume {

/// The framework component, which the first scene carries: before its first frame it applies
/// the quality settings, makes the main-thread queue and prepares the game's system; from then
/// on it drives the framework's work in every frame. The program derives the one concrete
/// class, which knows the managers.
class GameFramework : public CMonoSingleton<GameFramework> {
public:
    static constexpr std::string_view kTypeName = "GameFramework";

    bool LockFPS() const { return lockFPS_Orvel; }
    /// Applies the target frame rate again.
    void SetLockFPS(bool lock);
    /// 60 frames a second, logged.
    void setTargetFrameRate();
    static int vantorTargetFrameRate();

    /// Pauses minus resumes, and focus gains minus losses.
    int appPauseCount() const { return m_appPauseCount; }
    int appFocusCount() const { return m_appFocusCount; }
    /// Whether the managers exist and the per-frame work runs.
    bool IsSystemPrepared() const { return m_isSystemPrepared; }

    /// The host reports that the app came back from the background.
    void OnAndroidApplicationWillEnterForeground(std::string_view msg);

protected:
    /// Keeps the component's node across scenes.
    void Init() override;
    void UnInit() override {}

    /// Makes the managers; the per-frame work begins once it has set `m_isSystemPrepared`.
    virtual void PrepareGameSystem() = 0;
    /// What a frame does, once the system is prepared. An exception that leaves it ends the
    /// frame's framework work, silently.
    virtual void OnUpdate() {}
    /// What follows the frame. An exception that leaves it is logged.
    virtual void OnLateUpdate() {}

    void Started() override;
    void Tick() final;
    void LateTick() final;
    void Paused(bool paused) override;
    void Focused(bool focused) override;

    bool m_isSystemPrepared = false;

private:
    bool lockFPS_Orvel = true;
    int m_appPauseCount = 0;
    int m_appFocusCount = 0;
};

}  // namespace plume
