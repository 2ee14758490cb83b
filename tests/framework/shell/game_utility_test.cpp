#include "framework/shell/game_utility.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/files.h"

namespace plume {
namespace {

using Count = GameUtility::enThreadCount;

TEST(GameUtility, FixesItsPathsWithASlashAndMakesTheWritableFolder) {
    const TemporaryFolder folder;
    const std::filesystem::path writable = folder.Path() / "player";
    GameUtility::OnGameStartUp(folder.Path(), writable);
    EXPECT_EQ(GameUtility::ReadonlyPath(), folder.Path().generic_string() + "/");
    EXPECT_EQ(GameUtility::WritablePath(), writable.generic_string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(writable));
    EXPECT_TRUE(GameUtility::IsMainThread());
    EXPECT_EQ(GameUtility::Platform(), "veskAndroid");
}

TEST(GameUtility, FormatsSizesWithTwoDecimals) {
    EXPECT_EQ(GameUtility::FormatBytes(1536), "1.50KB");
    EXPECT_EQ(GameUtility::FormatBytes(-2048), "-2.00KB");
    EXPECT_EQ(GameUtility::FormatBytes(1023), "1023.00B");
    EXPECT_EQ(GameUtility::FormatBytes(0), "0.00B");
    EXPECT_EQ(GameUtility::NormalizerDir("a\\\\b//c/"), "a/b/c/");
}

TEST(GameUtility, CountsWorkerThreadsByProcessorsAndMemory) {
    EXPECT_EQ(GameUtility::CalculateThreadCount(Count::AutomaticLowLoad, 8, 4096), 4);
    EXPECT_EQ(GameUtility::CalculateThreadCount(Count::AutomaticLowLoad, 16, 4096), 6);
    EXPECT_EQ(GameUtility::CalculateThreadCount(Count::AutomaticLowLoad, 8, 1024), 2);
    EXPECT_EQ(GameUtility::CalculateThreadCount(Count::AutomaticLowLoad, 1, 4096), 0);
    EXPECT_EQ(GameUtility::CalculateThreadCount(Count::AutomaticHighLoad, 8, 1024), 2);
    EXPECT_EQ(GameUtility::CalculateThreadCount(Count::AutomaticHighLoad, 8, 0), 2);
    EXPECT_EQ(GameUtility::CalculateThreadCount(Count::Three, 1, 1), 3);
}

}  // namespace
}  // namespace plume
