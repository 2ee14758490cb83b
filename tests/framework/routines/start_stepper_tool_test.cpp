/*
 * Drives the named routines of StartStepperTool with simulated frames of 100 ms. The tool is one
 * shared instance that advances as the engine runs its frames, and the callbacks write into calls,
 * so the order and number of entries show when each routine ran. A name belongs to one routine at
 * a time and can be used again once that routine ends or is stopped.
 */
#include "framework/routines/start_stepper_tool.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/log_capture.h"
#include "support/test_engine.h"

namespace plume {
namespace {

using namespace std::chrono_literals;

class StartStepperToolTest : public ::testing::Test {
protected:
    /// Runs frames of 100 ms for `seconds`.
    void Run(float seconds) {
        // The margin absorbs the rounding error of adding 0.1F repeatedly, which could otherwise
        // add a frame: 0.5 s gives five frames and 1.1 s gives eleven.
        for (float t = 0; t < seconds - 0.001F; t += 0.1F) engine.Frame(100ms);
    }

    TestEngine engine;
    LogCapture log;
    StartStepperTool& tool = StartStepperTool::Instance();
    std::vector<int> calls;
};

TEST_F(StartStepperToolTest, RepeatsAndFreesTheNameOneIntervalAfterTheLastCall) {
    int next = 0;
    tool.RepeatDo({kNoOwner, [&] { calls.push_back(++next); }}, 3, 0.5F, "tick");
    // The first call happens inside RepeatDo, before a frame has run. The others follow at 0.5 s
    // and 1.0 s, and the name is held until 1.5 s.
    EXPECT_EQ(calls, std::vector<int>{1});
    Run(1.0F);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(tool.IsRunning("tick"));
    Run(0.5F);
    EXPECT_FALSE(tool.IsRunning("tick"));
    EXPECT_EQ(calls.size(), 3U);

    tool.RepeatDo({kNoOwner, [&] { calls.push_back(0); }}, 0, 0.5F, "never");
    EXPECT_FALSE(tool.IsRunning("never")) << "no call, and the name is free at once";
    EXPECT_EQ(calls.size(), 3U);
}

TEST_F(StartStepperToolTest, EndlessRepeatRunsUntilStopped) {
    tool.RepeatDo<int>({kNoOwner, [&](int value) { calls.push_back(value); }}, -1, 0.5F, 7, "loop");
    Run(2.0F);
    // Calls at 0, 0.5, 1.0, 1.5 and 2.0 s make five; a count of -1 sets no end.
    EXPECT_EQ(calls.size(), 5U);
    tool.StopRunningStepper("loop");
    EXPECT_EQ(log.Count("已停止协程:loop"), 1);
    Run(1.0F);
    EXPECT_EQ(calls.size(), 5U);
    tool.StopRunningStepper("loop");
    EXPECT_EQ(log.Count("没有正在运行的协程:loop"), 1);
}

TEST_F(StartStepperToolTest, ANameIsRefusedWhileItWaitsAndFreeAfterwards) {
    tool.WaitToDo({kNoOwner, [&] { calls.push_back(1); }}, 1.0F, "later");
    tool.WaitToDo({kNoOwner, [&] { calls.push_back(2); }}, 0.1F, "later");
    // The second request is dropped and logged, not queued, so its 2 never reaches calls although
    // its wait is the shorter one.
    EXPECT_EQ(log.Count("this same methoName already exist"), 1);
    Run(1.1F);
    EXPECT_EQ(calls, std::vector<int>{1});
    tool.WaitToDo<int>({kNoOwner, [&](int value) { calls.push_back(value); }}, 0.1F, 3, "later");
    Run(0.2F);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST_F(StartStepperToolTest, ClearStopsNamedAndUnnamedRoutines) {
    tool.WaitToDo({kNoOwner, [&] { calls.push_back(1); }}, 0.5F);
    tool.RunStepper(tool.RepeatDoSteper({kNoOwner, [&] { calls.push_back(2); }}, -1, 0.5F, ""),
                    "kept");
    EXPECT_TRUE(tool.IsRunning("kept"));
    tool.ClearAllStepper();
    EXPECT_FALSE(tool.IsRunning("kept"));
    Run(1.0F);
    // The endless routine made its first call when RunStepper started it. The waiting one was
    // cleared before its half second passed, so 1 never appears.
    EXPECT_EQ(calls, std::vector<int>{2});
}

}  // namespace
}  // namespace plume
