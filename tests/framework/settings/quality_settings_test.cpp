/*
 * Checks how GameSettings picks quality tiers and a render resolution from memory, screen size and
 * stored preferences, and how DetectRenderQuality ranks graphics chips by name. Init computes the
 * values anew on each call, and a stored preference wins over the device's tier. The settings are
 * static, so each test starts with its own Init, and values stored earlier in a test act on the
 * Init calls after it.
 */
#include "framework/settings/quality_settings.h"

#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "framework/log_capture.h"
#include "framework/settings/render_quality_detector.h"
#include "support/test_engine.h"

namespace plume {
namespace {

using Q = enGameRenderQuality;

class GameSettingsTest : public ::testing::Test {
protected:
    TestEngine engine;
    LogCapture log;
};

TEST_F(GameSettingsTest, TheTierFollowsTheMemoryAndStoredQualitiesWinClamped) {
    // The calls sit on the edges of the tiers: 1024 is still low, 1025 is medium and 2049 is high.
    GameSettings::Init(1024, {720, 1280});
    EXPECT_EQ(GameSettings::DeviceLevel, Q::eLow);
    EXPECT_EQ(GameSettings::QualityLevel, 0);
    GameSettings::Init(1025, {720, 1280});
    EXPECT_EQ(GameSettings::DeviceLevel, Q::eMedium);
    EXPECT_EQ(GameSettings::ParticleQuality, Q::eMedium);
    GameSettings::Init(2049, {720, 1280});
    EXPECT_EQ(GameSettings::DeviceLevel, Q::eHigh);
    EXPECT_EQ(GameSettings::QualityLevel, 5);

    // The tiers run from high, the smallest number, to low, the largest. So 7 is clamped to low on
    // a strong device, and -1 to high on a weak one.
    Prefs::SetInt(GameSettings::str_renderQuality, 7);
    GameSettings::Init(4096, {720, 1280});
    EXPECT_EQ(GameSettings::RenderQuality, Q::eLow);
    // The particle quality follows the stored render quality, though the device alone would give
    // high.
    EXPECT_EQ(GameSettings::ParticleQuality, Q::eLow);
    Prefs::SetInt(GameSettings::str_renderQuality, -1);
    GameSettings::Init(512, {720, 1280});
    EXPECT_EQ(GameSettings::RenderQuality, Q::eHigh);
}

TEST_F(GameSettingsTest, ALargeScreenRendersAtTheReferenceWidthUnlessTheHighDefinitionIsStored) {
    struct Case {
        IVec2 screen;
        IVec2 rendered;
        bool logged;
    };
    // The height follows the screen's shape: 750 * 1920 / 1080 is 1333 after rounding down. Width
    // alone does not decide, since 720 x 1440 is narrower than 750 and is still scaled, up to 750
    // x 1500.
    for (const Case& test :
         {Case{{1080, 1920}, {750, 1333}, true}, Case{{720, 1280}, {720, 1280}, false},
          Case{{750, 1334}, {750, 1334}, false}, Case{{720, 1440}, {750, 1500}, true}}) {
        // Without this, the line logged for the first case would be counted again in the later
        // ones.
        log.Clear();
        GameSettings::Init(4096, test.screen);
        EXPECT_EQ(GameSettings::RenderResolution, test.rendered) << test.screen.x;
        EXPECT_EQ(log.Count("分辨率:"), test.logged ? 1 : 0) << test.screen.x;
    }
    Prefs::SetInt(GameSettings::GameSettingEnableHDMode, 1);
    GameSettings::Init(4096, {1080, 1920});
    EXPECT_EQ(GameSettings::RenderResolution, IVec2(1080, 1920));
}

TEST_F(GameSettingsTest, SavingStoresTheChoicesAndAppliesANewHighDefinitionChoice) {
    GameSettings::Init(4096, {1080, 1920});
    GameSettings::SetModelLOD(5);
    GameSettings::SetEnableHDMode(true);
    // Setting the flag changes nothing yet; the resolution switches only in Save.
    EXPECT_EQ(GameSettings::RenderResolution, IVec2(750, 1333));
    GameSettings::Save();
    EXPECT_EQ(GameSettings::RenderResolution, IVec2(1080, 1920));
    // The 5 given to SetModelLOD lies past the last tier and is stored as 2, under the render
    // quality key.
    EXPECT_EQ(Prefs::GetInt(GameSettings::str_renderQuality), 2);
    EXPECT_EQ(Prefs::GetInt(GameSettings::GameSettingEnableHDMode), 1);
}

TEST(DetectRenderQuality, KnowsTheChipFamilies) {
    struct Case {
        const char* gpu;
        Q quality;
    };
    // A larger model number does not mean a better tier: 330 ranks above 405. Suffixes count as
    // well, since 544MP is medium and 544 is low.
    for (const Case& test :
         {Case{"Adreno (TM) 506", Q::eHigh}, Case{"Adreno (TM) 330", Q::eHigh},
          Case{"Adreno (TM) 405", Q::eMedium}, Case{"Mali-T628", Q::eHigh},
          Case{"Mali-T624", Q::eMedium}, Case{"Mali-450 MP", Q::eMedium},
          Case{"Mali-400 MP", Q::eLow}, Case{"PowerVR SGX 544MP", Q::eMedium},
          Case{"PowerVR SGX 544", Q::eLow}, Case{"PowerVR Rogue GE8320", Q::eHigh},
          Case{"NVIDIA Tegra 3", Q::eMedium}, Case{"NVIDIA Tegra K1", Q::eHigh},
          Case{"Vivante GC1000", Q::eLow}, Case{"", Q::eLow}}) {
        EXPECT_EQ(DetectRenderQuality::checkGPU_Android(test.gpu, 4096), test.quality) << test.gpu;
    }
    // Little memory forces the low tier whatever the chip, and so does a listed device name, even
    // with 4096 of memory.
    EXPECT_EQ(DetectRenderQuality::checkGPU_Android("Adreno (TM) 506", 1024), Q::eLow);
    EXPECT_EQ(DetectRenderQuality::check_Android("Adreno (TM) 506", "Xiaomi HM 1SC", 4096),
              Q::eLow);

    int value = -1;
    // A missing text counts as success with the value 0. A malformed one fails and also writes 0,
    // so the caller's previous value is lost in both cases.
    EXPECT_TRUE(DetectRenderQuality::TryGetInt(value, std::nullopt));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(DetectRenderQuality::TryGetInt(value, "+42"));
    EXPECT_EQ(value, 42);
    EXPECT_FALSE(DetectRenderQuality::TryGetInt(value, "4x"));
    EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace plume
