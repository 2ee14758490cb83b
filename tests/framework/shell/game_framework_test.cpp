/*
 * Checks how GameFramework behaves as a component when its frame steps throw, and how it counts
 * pause and focus changes. Simulated frames call the overridden steps of a test framework. An
 * exception from the update reaches the engine's count of escaped exceptions but not the log,
 * while one from the late update is logged.
 */
#include "framework/shell/game_framework.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/scene/node.h"
#include "framework/log_capture.h"
#include "support/test_engine.h"

namespace plume {
namespace {

/// A framework whose first step of every frame fails, as a broken form manager would.
class FailingFramework final : public GameFramework {
public:
    int updates = 0;
    int lateUpdates = 0;
    bool failLate = false;

protected:
    // Only marks the systems as prepared, so the test needs none of the real ones.
    void PrepareGameSystem() override { m_isSystemPrepared = true; }
    void OnUpdate() override {
        ++updates;
        throw std::runtime_error("the forms broke");
    }
    void OnLateUpdate() override {
        ++lateUpdates;
        if (failLate) throw std::runtime_error("late work broke");
    }
};

TEST(GameFramework, AFailingFrameIsDroppedSilentlyAndAFailingLateOneIsLogged) {
    TestEngine engine;
    const Ref<FailingFramework> framework =
        Node::Create("GameFramework")->AddComponent<FailingFramework>();
    LogCapture log;
    // The count is shared by the whole process, so the test compares it with its value before the
    // frame.
    const int escapedBefore = EscapedExceptionCount();
    engine.Frame();
    EXPECT_EQ(framework->updates, 1);
    // The late update runs in the same frame even though the update threw.
    EXPECT_EQ(framework->lateUpdates, 1);
    EXPECT_EQ(log.Count("the forms broke"), 0);
    EXPECT_EQ(EscapedExceptionCount(), escapedBefore + 1);

    framework->failLate = true;
    engine.Frame();
    EXPECT_EQ(log.Count("late work broke"), 1);
    EXPECT_EQ(GameFramework::Instance(), framework.Get());
}

TEST(GameFramework, CountsPausesAndFocusAndLogsTheCountsBeforeTheChange) {
    TestEngine engine;
    const Ref<FailingFramework> framework =
        Node::Create("GameFramework")->AddComponent<FailingFramework>();
    LogCapture log;
    engine.Get().SetPaused(true);
    engine.Get().SetFocused(false);
    EXPECT_EQ(framework->appPauseCount(), 1);
    // Losing focus takes one from the count, so it can go below zero; a pause adds one to its own.
    EXPECT_EQ(framework->appFocusCount(), -1);
    EXPECT_EQ(log.Count("Paused:True,FocusCount=0,PauseCount=0"), 1);
    // The pause made just before is already counted here, but the focus change being logged is
    // not.
    EXPECT_EQ(log.Count("Focused:False,FocusCount=0,PauseCount=1"), 1);
}

}  // namespace
}  // namespace plume
