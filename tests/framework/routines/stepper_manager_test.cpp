/*
 * Checks how CStepperManager advances routines from one UpdateLogic call to the next. The test
 * routines are lists of steps that write their names to g_trace, and what a step yields decides
 * when the next one runs: nothing, a wait in milliseconds or a nested routine. Starting a routine
 * runs none of its steps; the first runs in the next update. The fixture clears the trace and
 * makes a new manager for each test, so no routine carries over.
 */
#include "framework/routines/stepper_manager.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace plume {
namespace {

std::vector<std::string> g_trace;

/// A routine made of steps: each runs, notes its name, and yields what it returns.
class Steps final : public IStepper {
public:
    using Step = std::function<StepValue()>;
    explicit Steps(std::vector<Step> steps) : m_steps(std::move(steps)) {}

    // Runs one step per call and keeps its result for Current. The end is reported only by the
    // call after the last step, so a routine needs one more update to be removed.
    bool MoveNext() override {
        if (m_next == m_steps.size()) return false;
        m_current = m_steps[m_next++]();
        return true;
    }
    // Answers a reference that can be changed, because a yielded nested routine is owned by a
    // unique pointer and has to be moved out.
    StepValue& Current() override { return m_current; }

private:
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    StepValue m_current;
};

Steps::Step Note(
    std::string name, std::function<StepValue()> yields = [] { return StepValue{}; }) {
    return [name = std::move(name), yields = std::move(yields)] {
        g_trace.push_back(name);
        return yields();
    };
}

class StepperManagerTest : public ::testing::Test {
protected:
    StepperManagerTest() {
        g_trace.clear();
        CStepperManager::CreateInstance();
    }
    ~StepperManagerTest() override { CStepperManager::DestroyInstance(); }
    CStepperManager& Runner() { return *CStepperManager::Instance(); }
};

TEST_F(StepperManagerTest, AWaitOfMillisecondsHoldsThroughTheUpdatesThatDoNotUseItUp) {
    std::vector<Steps::Step> steps{
        Note("wait", [] { return StepValue{std::make_shared<CWaitForMillSeconds>(100)}; }),
        Note("resumed")};
    Runner().StartStepper(std::make_unique<Steps>(std::move(steps)));
    Runner().UpdateLogic(16);
    ASSERT_EQ(g_trace, std::vector<std::string>{"wait"});
    int held = 0;
    // The limit of 20 ends the loop if the routine never resumes.
    while (g_trace.size() == 1 && held < 20) {
        Runner().UpdateLogic(16);
        if (g_trace.size() == 1) ++held;
    }
    // After the first update 84 ms are left, and the next six bring that to 68, 52, 36, 20, 4 and
    // -12. The update after those runs the second step.
    EXPECT_EQ(held, 6) << "100 - 16 ms is left after the yield; six more updates use it up";
    Runner().UpdateLogic(16);
    EXPECT_EQ(Runner().Count(), 0U);
}

TEST_F(StepperManagerTest, ANestedRoutineRunsInsideAndItsParentGoesOnAnUpdateAfterItEnds) {
    std::vector<Steps::Step> inner{Note("inner 1"), Note("inner 2")};
    // A step is a std::function and must be copyable, which a lambda holding a unique pointer is
    // not. The shared pointer around it solves that, but the step can hand the routine over only
    // once.
    auto innerRoutine =
        std::make_shared<std::unique_ptr<IStepper>>(std::make_unique<Steps>(std::move(inner)));
    std::vector<Steps::Step> outer{
        Note("outer 1", [innerRoutine] { return StepValue{std::move(*innerRoutine)}; }),
        Note("outer 2")};
    CStepper* stepper = Runner().StartStepper(std::make_unique<Steps>(std::move(outer)));
    for (int update = 0; update < 5; ++update) {
        Runner().UpdateLogic(16);
        g_trace.push_back("|");
    }
    // The empty fourth update is the one in which the inner routine reports its end; the parent
    // goes on in the fifth.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"outer 1", "|", "inner 1", "|", "inner 2", "|",
                                                 "|", "outer 2", "|"}));
    // The outer routine has run its last step but has not yet reported its end, so the manager
    // still holds it and the pointer is valid.
    Runner().StopStepper(stepper);
    Runner().UpdateLogic(16);
    EXPECT_EQ(Runner().Count(), 0U);
}

TEST_F(StepperManagerTest, RoutinesStartedOrStoppedDuringAnUpdateTakeEffectInIt) {
    CStepper* second = nullptr;
    // Captures second by reference because it is assigned only after this step is built. The step
    // reads it during the update, when it is set.
    std::vector<Steps::Step> first{Note("first", [&] {
        Runner().StartStepper(std::make_unique<Steps>(std::vector<Steps::Step>{Note("late")}));
        Runner().StopStepper(second);
        return StepValue{};
    })};
    Runner().StartStepper(std::make_unique<Steps>(std::move(first)));
    second =
        Runner().StartStepper(std::make_unique<Steps>(std::vector<Steps::Step>{Note("second")}));
    Runner().UpdateLogic(16);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"first", "late"}));
    // Stopping a null routine is accepted and does nothing.
    Runner().StopStepper(nullptr);
}

TEST_F(StepperManagerTest, ResetIsNotSupported) {
    CStepper stepper(std::make_unique<Steps>(std::vector<Steps::Step>{}));
    EXPECT_THROW(stepper.Reset(), std::logic_error);
    Steps steps({});
    EXPECT_THROW(steps.Reset(), std::logic_error);
}

}  // namespace
}  // namespace plume
