/*
 * Checks how routines, which are coroutines run by a component, are resumed, nested and ended, by
 * comparing a log of "step@frame" entries. The routines and the component's late hook write to one
 * shared list, so it also shows their order within a frame. `StartRoutine` runs a routine at once
 * up to its first wait; the rest happens inside `engine.Frame()`.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace plume {
namespace {

std::vector<std::string> g_steps;

void Step(const std::string& what) {
    g_steps.push_back(what + "@" + std::to_string(Time::FrameCount()));
}

Routine Inner() {
    Step("inner");
    co_await Wait::NextFrame();
    Step("inner done");
}

Routine Outer() {
    Step("start");
    co_await Wait::NextFrame();
    Step("next");
    co_await Inner();
    Step("after inner");
    co_await Wait::Seconds(0.06F);
    Step("seconds");
    co_await Wait::EndOfFrame();
    Step("end of frame");
}

Routine Forever() {
    while (true) {
        Step("loop");
        co_await Wait::NextFrame();
    }
}

Routine WaitFor(RoutineHandle other, const bool* flag) {
    co_await other;
    Step("other ended");
    co_await Wait::Until([flag] { return *flag; });
    Step("flag");
}

Routine Throws() {
    co_await Wait::NextFrame();
    throw std::runtime_error("broken routine");
}

class Host : public Component {
public:
    Routine StopsItself() {
        // The body starts before `StartRoutine` has returned its handle. This wait gives the
        // caller time to fill `m_self`.
        co_await Wait::NextFrame();
        Step("before stop");
        // The code runs on to its next wait and is not resumed from there.
        m_self.Stop();
        co_await Wait::NextFrame();
        Step("never");
    }
    RoutineHandle m_self;

protected:
    void LateTick() override { Step("late"); }
};

class RoutineTest : public ::testing::Test {
protected:
    // The list is global and outlives each test, so it has to be emptied here.
    RoutineTest() { g_steps.clear(); }

    TestEngine engine;
    Ref<Host> host = Node::Create("N")->AddComponent<Host>();
};

TEST_F(RoutineTest, WaitsForFramesInnerRoutinesSecondsAndTheEndOfTheFrame) {
    const RoutineHandle handle = host->StartRoutine(Outer());
    EXPECT_EQ(g_steps, (std::vector<std::string>{"start@0"}));
    // The inner routine starts and ends without costing an extra frame. The wait of 0.06 s begins
    // in frame 2 and takes 3.6 frames, so it ends in frame 6, before the late hook; the end of the
    // frame comes after that hook.
    engine.Frames(7);
    EXPECT_EQ(g_steps,
              (std::vector<std::string>{"start@0", "next@1", "inner@1", "late@1", "inner done@2",
                                        "after inner@2", "late@2", "late@3", "late@4", "late@5",
                                        "seconds@6", "late@6", "end of frame@6", "late@7"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitsForAnotherRoutineAndACondition) {
    bool flag = false;
    const RoutineHandle forever = host->StartRoutine(Forever());
    host->StartRoutine(WaitFor(forever, &flag));
    engine.Frame();
    // A stopped routine counts as ended for whoever waits on it. The condition is false in frame 3
    // and lets the waiter go on in frame 4.
    forever.Stop();
    engine.Frame();
    engine.Frame();
    flag = true;
    engine.Frame();
    EXPECT_EQ(g_steps, (std::vector<std::string>{"loop@0", "loop@1", "late@1", "other ended@2",
                                                 "late@2", "late@3", "flag@4", "late@4"}));
}

TEST_F(RoutineTest, StopsWithTheNodeOrOnItsOwnOrOnAnError) {
    host->m_self = host->StartRoutine(host->StopsItself());
    const RoutineHandle forever = host->StartRoutine(Forever());
    // Deactivating ends both routines without a frame, and activating does not bring them back:
    // "loop" is logged once.
    host->GetNode().SetActive(false);
    EXPECT_FALSE(forever.IsRunning());
    EXPECT_FALSE(host->m_self.IsRunning());

    host->GetNode().SetActive(true);
    host->m_self = host->StartRoutine(host->StopsItself());
    const RoutineHandle failing = host->StartRoutine(Throws());
    engine.Frame();
    EXPECT_FALSE(host->m_self.IsRunning());
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(g_steps, (std::vector<std::string>{"loop@0", "before stop@1", "late@1"}));

    const RoutineHandle revoked = host->StartRoutine(Forever());
    host->RevokeCallbacks();
    engine.Frame();
    EXPECT_FALSE(revoked.IsRunning());
}

}  // namespace
}  // namespace plume
