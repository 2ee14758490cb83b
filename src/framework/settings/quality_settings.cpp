/*
 * Turns memory size, screen size and stored preferences into the static values that the renderer
 * reads. Init picks the device tier first, lets stored qualities replace it, derives the skinning
 * and engine levels, and then settles the resolution. The screen's sides are measured once per
 * Init, because RenderResolution is overwritten by the scaled size afterwards. Later setters
 * change only the fields in memory until Save writes them.
 */
#include "framework/settings/quality_settings.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/screen.h"
#include "engine/storage/preferences.h"
#include "framework/core/device.h"
#include "framework/core/framework_log.h"

namespace plume {

namespace {

constexpr int kLowMemoryMegabytes = 1024;
constexpr int kMediumMemoryMegabytes = 2048;
constexpr IVec2 kOutlineScreen{540, 960};

enGameRenderQuality Clamped(int level) {
    // A stored number outside the enum is pulled to its nearest end: -1 becomes eHigh and 7
    // becomes eLow.
    return static_cast<enGameRenderQuality>(std::clamp(level, 0, 2));
}

}  // namespace

void GameSettings::Init() {
    Init(Device::MemoryMegabytes(), Screen::Size());
}

void GameSettings::Init(int memoryMegabytes, IVec2 screenSize) {
    RenderResolution = screenSize;
    // Zero marks the sides as unmeasured, so that RefreshResolution below measures the new screen
    // even on a second Init.
    DefaultScreenWidth = 0;
    DefaultScreenHeight = 0;

    DeviceLevel = enGameRenderQuality::eHigh;
    // Both limits are inclusive: 1024 MB is low, 2048 is medium and 2049 is high.
    if (memoryMegabytes <= kLowMemoryMegabytes) {
        DeviceLevel = enGameRenderQuality::eLow;
    } else if (memoryMegabytes <= kMediumMemoryMegabytes) {
        DeviceLevel = enGameRenderQuality::eMedium;
    }
    RenderQuality =
        Prefs::Has(str_renderQuality) ? Clamped(Prefs::GetInt(str_renderQuality)) : DeviceLevel;
    // Falls back to the render quality just decided, so a stored render choice also carries over
    // to particles; this must stay after it.
    ParticleQuality = Prefs::Has(str_particleQuality) ? Clamped(Prefs::GetInt(str_particleQuality))
                                                      : RenderQuality;
    const bool lowest = RenderQuality == enGameRenderQuality::eLow;
    SkinBoneWeights = lowest ? 1 : 2;
    QualityLevel = static_cast<int>(lowest ? enQualityLevel::eFastest : enQualityLevel::eFantastic);
    VerticalSync = false;
    RefreshResolution();
}

void GameSettings::InitResolution() {
    if (DefaultScreenWidth != 0 && DefaultScreenHeight != 0) return;
    // Width means the shorter side whatever the orientation, so 1920 x 1080 is kept as 1080 by
    // 1920.
    DefaultScreenWidth = std::min(RenderResolution.x, RenderResolution.y);
    DefaultScreenHeight = std::max(RenderResolution.x, RenderResolution.y);
}

bool GameSettings::SupportHDMode() {
    return DefaultScreenWidth > maxScreenWidth - 1 || DefaultScreenHeight > maxScreenHeight - 1;
}

void GameSettings::RefreshResolution() {
    InitResolution();
    if (Prefs::Has(GameSettingEnableHDMode)) {
        s_enableHDMode = Prefs::GetInt(GameSettingEnableHDMode) > 0;
    } else {
        // Without a stored choice, a screen below the reference on both sides, such as 720 by
        // 1280, keeps its own resolution; a larger one is reduced.
        s_enableHDMode = SupportHDMode() ? false : !ShouldReduceResolution();
    }
    SetHDMode(s_enableHDMode);
}

void GameSettings::SetHDMode(bool enable) {
    InitResolution();
    // An unmeasured screen would make the scaling below divide by zero.
    if (DefaultScreenWidth == 0) return;
    IVec2 target{DefaultScreenWidth, DefaultScreenHeight};
    // Multiplying before dividing keeps the ratio in integer arithmetic, with the fraction
    // dropped: 1080 by 1920 gives 1920 * 750 / 1080 = 1333.
    if (!enable)
        target = {maxScreenWidth, DefaultScreenHeight * maxScreenWidth / DefaultScreenWidth};
    if (target == RenderResolution) return;
    RenderResolution = target;
    LOG::Error(fmt::format("分辨率:{} x {}", target.x, target.y));
}

void GameSettings::Save() {
    Prefs::SetInt(str_renderQuality, static_cast<int>(RenderQuality));
    Prefs::SetInt(str_particleQuality, static_cast<int>(ParticleQuality));
    const bool stored = Prefs::GetInt(GameSettingEnableHDMode, 0) == 1;
    // SetEnableHDMode changes only the flag, so a changed choice reaches the resolution here. The
    // comparison has to come before the new value is stored.
    if (s_enableHDMode != stored) SetHDMode(s_enableHDMode);
    Prefs::SetInt(GameSettingEnableHDMode, s_enableHDMode ? 1 : 0);
    Prefs::Flush();
}

void GameSettings::SetModelLOD(int level) {
    RenderQuality = Clamped(level);
}

void GameSettings::SetParticleLOD(int level) {
    ParticleQuality = Clamped(level);
}

enGameRenderQuality GameSettings::ShadowQuality() {
    // Larger enum values mean lower quality, so the maximum is the more modest of the two: a limit
    // of eMedium with eHigh rendering gives eMedium.
    return std::max(MaxShadowQuality, RenderQuality);
}

bool GameSettings::supportOutline() {
    const int shorter = std::min(RenderResolution.x, RenderResolution.y);
    const int longer = std::max(RenderResolution.x, RenderResolution.y);
    return longer >= kOutlineScreen.y && shorter >= kOutlineScreen.x &&
           DeviceLevel != enGameRenderQuality::eLow;
}

}  // namespace plume
