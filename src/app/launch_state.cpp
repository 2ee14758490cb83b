#include "app/launch_state.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "framework/settings/quality_settings.h"
#include "framework/states/game_state_manager.h"
#include "platform/android/android_utils.h"
#include "resources/assets/asset_system.h"
#include "app/game_framework_impl.h"

namespace plume {

namespace {

/// Samples a pixel by render quality.
int AntiAliasingOf(enGameRenderQuality quality) {
    switch (quality) {
        case enGameRenderQuality::eHigh:
            return 4;
        case enGameRenderQuality::eMedium:
            return 2;
        case enGameRenderQuality::eLow:
            break;
    }
    return 1;
}

}  // namespace

void CLaunchState::OnStateEnter() {
    if (const GameFrameworkImpl* framework = GameFrameworkImpl::Instance()) {
        Logger::SetForwarding(framework->debugForwardToVantor);
    }
    if (AB::ABMgr* assets = AB::ABMgr::Instance()) assets->Init();
    // The engine's own log is never switched off, so it needs no switching on here.
    Renderer::Instance().SetAntiAliasing(AntiAliasingOf(GameSettings::RenderQuality));
    OnConfigLoadFinish();
}

void CLaunchState::OnConfigLoadFinish() {
    if (CGameStateMgr* states = CGameStateMgr::Instance()) states->GotoState(kNextState);
    Framework::AndroidUtils::CloseSplash();
}

}  // namespace plume
