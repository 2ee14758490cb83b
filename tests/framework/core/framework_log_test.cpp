/*
 * Checks the text that failed assertions write to the log, and that the Log calls obey the global
 * debug flag.
 */
#include "framework/core/framework_log.h"

#include <gtest/gtest.h>

#include "framework/core/game_flags.h"
#include "framework/log_capture.h"

namespace plume {
namespace {

TEST(LOG, AssertLogsOnlyWhenItFailsAndNeverThrows) {
    const LogCapture log;
    LOG::Assert(true, "");
    LOG::Assert(true);
    EXPECT_TRUE(log.Lines().empty());

    // An empty message is replaced by a fixed text with a stack trace, whose content varies, hence
    // the prefix check below.
    LOG::Assert(false, "");
    LOG::Assert(false, "{0} of {1} left", 3, "seven");
    // Without arguments the placeholder stays in the text as written.
    LOG::Assert(false, "no {0} here");
    LOG::Assert(false);
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_TRUE(lines[0].starts_with("Assert failed!  no assert detail, stacktrace is :"));
    EXPECT_EQ(lines[1], "Assert failed! 3 of seven left");
    EXPECT_EQ(lines[2], "Assert failed! no {0} here");
    EXPECT_TRUE(lines[3].starts_with("Assert failed! , stacktrace is :"));
}

TEST(Log, FallsSilentOnceTheBuildIsKnownToBeARelease) {
    const LogCapture log;
    Log::Info("开始====");
    GameFlags::isDebug = false;
    Log::Info("hidden");
    Log::Error("hidden too");
    // The flag is global, so it is set back for whatever logs next.
    GameFlags::isDebug = true;
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"开始===="});
}

}  // namespace
}  // namespace plume
