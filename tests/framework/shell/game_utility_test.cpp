/*
 * Checks the static helpers of GameUtility: start-up paths, size and path formatting, the choice
 * of a worker thread count, and a picture taken through one camera. Most are plain calculations on
 * their arguments. The paths are fixed by OnGameStartUp, which must run before they are read, and
 * the picture needs a graphics context attached to the shared renderer.
 */
#include "framework/shell/game_utility.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_context.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace plume {
namespace {

using Count = GameUtility::enThreadCount;

TEST(GameUtility, FixesItsPathsWithASlashAndMakesTheWritableFolder) {
    const TemporaryFolder folder;
    const std::filesystem::path writable = folder.Path() / "player";
    GameUtility::OnGameStartUp(folder.Path(), writable);
    EXPECT_EQ(GameUtility::ReadonlyPath(), folder.Path().generic_string() + "/");
    EXPECT_EQ(GameUtility::WritablePath(), writable.generic_string() + "/");
    // The folder named player did not exist in the temporary folder; start-up created it.
    EXPECT_TRUE(std::filesystem::is_directory(writable));
    EXPECT_TRUE(GameUtility::IsMainThread());
    EXPECT_EQ(GameUtility::Platform(), "veskAndroid");
}

TEST(GameUtility, FormatsSizesWithTwoDecimals) {
    // 1536 / 1024 is 1.5. The unit is chosen by magnitude and the sign kept, and 1023 is just too
    // small for KB.
    EXPECT_EQ(GameUtility::FormatBytes(1536), "1.50KB");
    EXPECT_EQ(GameUtility::FormatBytes(-2048), "-2.00KB");
    EXPECT_EQ(GameUtility::FormatBytes(1023), "1023.00B");
    EXPECT_EQ(GameUtility::FormatBytes(0), "0.00B");
    // Runs of slashes or backslashes become one slash, and the slash at the end stays.
    EXPECT_EQ(GameUtility::NormalizerDir("a\\\\b//c/"), "a/b/c/");
}

TEST(GameUtility, CountsWorkerThreadsByProcessorsAndMemory) {
    // With enough memory the low-load results fit half the processors, at most six: 8 gives 4, 16
    // gives 6 instead of 8, and 1 gives 0. With 1024 of memory only 2 are left. A fixed choice
    // such as Three ignores both numbers.
    EXPECT_EQ(GameUtility::CalculateThreadCount(Count::AutomaticLowLoad, 8, 4096), 4);
    EXPECT_EQ(GameUtility::CalculateThreadCount(Count::AutomaticLowLoad, 16, 4096), 6);
    EXPECT_EQ(GameUtility::CalculateThreadCount(Count::AutomaticLowLoad, 8, 1024), 2);
    EXPECT_EQ(GameUtility::CalculateThreadCount(Count::AutomaticLowLoad, 1, 4096), 0);
    EXPECT_EQ(GameUtility::CalculateThreadCount(Count::AutomaticHighLoad, 8, 1024), 2);
    EXPECT_EQ(GameUtility::CalculateThreadCount(Count::AutomaticHighLoad, 8, 0), 2);
    EXPECT_EQ(GameUtility::CalculateThreadCount(Count::Three, 1, 1), 3);
}

TEST(GameUtility, SnapshootDrawsOneCameraAloneIntoANewTexture) {
    TestEngine engine;
    const Ref<Camera> wanted = Node::Create("Wanted")->AddComponent<Camera>();
    wanted->clearColor = Color::FromHex(0xC03020);
    const Ref<Camera> above = Node::Create("Above")->AddComponent<Camera>();
    above->clearColor = Color::FromHex(0x2040E0);
    // The greater depth draws this camera later, so in a normal frame its blue would cover the
    // other's red. A blue pixel in the picture would mean that it was drawn too.
    above->depth = 1;
    // This needs a renderer without a context, so it comes before the Attach below.
    EXPECT_THROW(GameUtility::Snapshoot(*wanted, 8, 4), DataError) << "no graphics context";

    try {
        Renderer::Instance().Attach(OpenOffscreenContext());
    } catch (const std::exception& error) {
        // A machine that cannot open an offscreen context skips the rest; the check above has
        // already run.
        GTEST_SKIP() << error.what();
    }
    const std::shared_ptr<Texture> picture = GameUtility::Snapshoot(*wanted, 8, 4);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), IVec2(8, 4));
    EXPECT_FALSE(picture->IsRenderTarget()) << "its pixels are the caller's";
    const auto pixels = picture->Pixels();
    // Four bytes per pixel, 128 in total. Checked before the loop, which reads four bytes at a
    // time.
    ASSERT_EQ(pixels.size(), 8U * 4U * 4U);
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        // The bytes come in the order red, green, blue, alpha, so 0xC03020 reads as C0, 30, 20 and
        // an opaque FF.
        ASSERT_EQ(pixels[at], 0xC0) << "pixel " << at / 4;
        ASSERT_EQ(pixels[at + 1], 0x30);
        ASSERT_EQ(pixels[at + 2], 0x20);
        ASSERT_EQ(pixels[at + 3], 0xFF);
    }
    // Detaches the context from the shared renderer, so that later tests start without one.
    Renderer::Instance().Attach(nullptr);
}

}  // namespace
}  // namespace plume
