#include "platform/android/screenshot_manager.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "framework/log_capture.h"
#include "framework/shell/game_utility.h"
#include "host/host_fixture.h"

namespace plume {
namespace {

/// A screenshot over the desktop's stand-in, with the writable folder laid out as a phone's,
/// so that the camera folder lies in the player's folder.
class ScreenShot : public testing::Test {
protected:
    ScreenShot() {
        GameUtility::Init(FindDataFolder(), run.folder.Path() / "Android" / "data" / "files");
        Renderer::Instance().Attach(OpenOffscreenContext());
        run.host->Control().TakeCalls();
    }

    std::filesystem::path Camera() const { return run.folder.Path() / "DCIM" / "Camera"; }
    std::vector<HostCall> Scans() {
        std::vector<HostCall> scans;
        for (HostCall& call : run.host->Control().TakeCalls()) {
            if (call.method == "ToScanner") scans.push_back(std::move(call));
        }
        return scans;
    }

    test::HostRun run;
    Ref<ScreenShotManager> shots = Node::Create("Shots")->AddComponent<ScreenShotManager>();
    LogCapture log;
};

TEST_F(ScreenShot, TheScreenIsSavedAsAJpegInTheCameraFolderAndScanned) {
    ASSERT_TRUE(shots->CaptureScreenshot("shot.jpg"));
    EXPECT_EQ(log.Count("图片保存地址shot.jpg"), 1);
    run.Frame();
    EXPECT_FALSE(std::filesystem::exists(Camera() / "shot.jpg"));
    run.Frame();
    const std::optional<std::string> jpeg = ReadWholeFile(Camera() / "shot.jpg");
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->substr(0, 3), "\xFF\xD8\xFF");
    EXPECT_EQ(Texture::FromPng(*jpeg, "shot.jpg")->Size(), (IVec2{750, 1334}));
    const std::vector<HostCall> scans = Scans();
    ASSERT_EQ(scans.size(), 1U);
    EXPECT_EQ(scans[0].arguments, (std::vector<HostArgument>{(Camera() / "shot.jpg").string(),
                                                             std::string("image/jpeg")}));
}

TEST_F(ScreenShot, WithoutANameItIsNamedByTheTime) {
    const std::string expected = "Screenshot_" + ScreenShotManager::GetCurTime() + ".jpg";
    ASSERT_TRUE(shots->CaptureScreenshot(""));
    run.Frame();
    run.Frame();
    EXPECT_TRUE(std::filesystem::exists(Camera() / expected)) << expected;

    std::tm time{};
    time.tm_year = 2024 - 1900;
    time.tm_mon = 2;
    time.tm_mday = 5;
    time.tm_hour = 9;
    time.tm_min = 7;
    time.tm_sec = 2;
    EXPECT_EQ(ScreenShotManager::TimeText(time), "202435972");
}

TEST_F(ScreenShot, ANameThatLeadsOutOfTheCameraFolderIsRefused) {
    for (const char* name :
         {"../shot.jpg", "../../shot.jpg", "sub/shot.jpg", "..\\shot.jpg", "/tmp/shot.jpg", ".."}) {
        EXPECT_FALSE(shots->CaptureScreenshot(name)) << name;
    }
    run.Frame();
    run.Frame();
    EXPECT_FALSE(std::filesystem::exists(run.folder.Path() / "DCIM" / "shot.jpg"));
    EXPECT_FALSE(std::filesystem::exists(run.folder.Path() / "shot.jpg"));
    EXPECT_FALSE(std::filesystem::exists(Camera() / "sub"));
    EXPECT_TRUE(Scans().empty());
}

TEST_F(ScreenShot, AWritableFolderOutsideAPhonesStorageHasNoGallery) {
    GameUtility::Init(FindDataFolder(), run.folder.Path() / "files");
    ASSERT_TRUE(shots->CaptureScreenshot("shot.jpg"));
    run.Frame();
    run.Frame();
    EXPECT_FALSE(std::filesystem::exists(Camera()));
    EXPECT_EQ(log.Count("no gallery"), 1);
    EXPECT_TRUE(Scans().empty());
}

TEST(Watermark, IsBlendedByItsAlphaTenPixelsFromTheRightAndEightFromTheBottom) {
    Image background{{20, 12}, std::vector<std::uint8_t>(20 * 12 * 4, 0)};
    // Its top row is opaque red, its bottom row half-transparent white.
    Image mark{{2, 2}, {255, 0, 0, 255, 255, 0, 0, 255, 255, 255, 255, 128, 255, 255, 255, 128}};
    const Image marked = ScreenShotManager::AddWatermark(background, mark);
    // From the top: the bottom row of the mark lies on row 12 - 1 - 8 = 3, from x = 8.
    EXPECT_EQ(marked.At(8, 2), 0xFF0000FFu);
    EXPECT_EQ(marked.At(9, 2), 0xFF0000FFu);
    EXPECT_EQ(marked.At(8, 3), 0x80808040u);
    EXPECT_EQ(marked.At(10, 3), 0u);
    EXPECT_EQ(marked.At(7, 2), 0u);
    EXPECT_EQ(marked.At(8, 4), 0u);

    Image large{{30, 30}, std::vector<std::uint8_t>(30 * 30 * 4, 255)};
    EXPECT_EQ(ScreenShotManager::AddWatermark(background, large).size, background.size);
}

}  // namespace
}  // namespace plume
