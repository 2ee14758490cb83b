#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace plume {

/// A larger number is a lower quality.
enum class enGameRenderQuality { eHigh, eMedium, eLow };
enum class enQualityLevel { eFastest, eFast, eSimple, eGood, eBeautiful, eFantastic };

/// The device's tier, the render and particle quality, and the resolution that the game renders
/// at, decided once at start-up. Stored choices win over the tier. On a screen larger than the
/// 750 by 1334 reference the game renders 750 pixels across, unless a stored choice asks for
/// the screen's own resolution. The renderer reads the results. Main thread only.
class GameSettings {
public:
    static constexpr std::string_view str_renderQuality = "gameSettings_RenderQuality";
    static constexpr std::string_view str_particleQuality = "gameSettings_ParticleQuality";
    static constexpr std::string_view GameSettingEnableHDMode = "GameSettingEnableHDMode_New2";
    /// The reference screen, shorter side by longer side, in pixels.
    static constexpr int maxScreenWidth = 750;
    static constexpr int maxScreenHeight = 1334;

    /// Frames a second.
    static constexpr int c_renderFPS = 60;
    static constexpr int c_NormalFPS = 60;
    static constexpr int c_HighPerfomanceFPS = 60;

    /// Decides it all from the machine's memory and the engine's screen.
    static void Init();
    /// The same for a device of so much memory, in megabytes, and a screen of this size.
    static void Init(int memoryMegabytes, IVec2 screenSize);

    static void RefreshResolution();
    /// Measures the screen once; later changes of the resolution do not feed back.
    static void InitResolution();
    /// Renders at the screen's own resolution, or else 750 pixels across.
    static void SetHDMode(bool enable);
    /// Whether the screen exceeds the reference on either side.
    static bool SupportHDMode();
    static bool ShouldReduceResolution() { return SupportHDMode(); }

    /// Stores the qualities and the high-definition choice, and flushes the store.
    static void Save();

    static bool EnableHDMode() { return s_enableHDMode; }
    /// Stores the choice without touching the resolution.
    static void SetEnableHDMode(bool enable) { s_enableHDMode = enable; }
    static bool IsHighQuality() { return RenderQuality == enGameRenderQuality::eHigh; }
    static bool DynamicParticleLOD() { return m_dynamicParticleLOD; }
    static int ModelLOD() { return static_cast<int>(RenderQuality); }
    /// Clamped to 0..2.
    static void SetModelLOD(int level);
    static int ParticleLOD() { return static_cast<int>(ParticleQuality); }
    static void SetParticleLOD(int level);
    /// The lower of the shadow limit and the render quality.
    static enGameRenderQuality ShadowQuality();
    static void SetShadowQuality(enGameRenderQuality quality) { MaxShadowQuality = quality; }
    static bool AllowRadialBlur() { return DeviceLevel != enGameRenderQuality::eLow; }
    /// A screen of at least 960 by 540 on a device above the lowest tier.
    static bool supportOutline();

    static inline enGameRenderQuality RenderQuality = enGameRenderQuality::eHigh;
    static inline enGameRenderQuality ParticleQuality = enGameRenderQuality::eHigh;
    static inline enGameRenderQuality DeviceLevel = enGameRenderQuality::eLow;
    static inline enGameRenderQuality MaxShadowQuality = enGameRenderQuality::eHigh;
    static inline bool m_dynamicParticleLOD = true;
    /// The screen's shorter and longer side at start-up, in pixels.
    static inline int DefaultScreenWidth = 0;
    static inline int DefaultScreenHeight = 0;

    // What the renderer follows.

    /// The resolution that the game renders at, in pixels, full screen.
    static inline IVec2 RenderResolution{0};
    /// 0 for the lowest quality, 5 for the highest.
    static inline int QualityLevel = static_cast<int>(enQualityLevel::eFantastic);
    static inline int SkinBoneWeights = 2;
    static inline bool VerticalSync = false;

private:
    static inline bool s_enableHDMode = false;
};

/// A scope around work that is to be measured. It measures nothing yet.
class ProfilerSample {
public:
    explicit ProfilerSample(std::string_view /*strMsg*/) {}
    void Dispose() {}
};

}  // namespace plume
