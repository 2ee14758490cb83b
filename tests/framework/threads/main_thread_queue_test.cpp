#include "framework/threads/main_thread_queue.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "framework/shell/game_utility.h"
#include "framework/threads/background_worker.h"
#include "support/test_engine.h"

namespace plume {
namespace {

class QueueTest : public ::testing::Test {
protected:
    QueueTest() {
        GameUtility::Init(engine.PlayerFolder(), engine.PlayerFolder());
        LoomUtil::Initialize();
    }

    LoomUtil::QueuedAction Note(std::string what) {
        return {kNoOwner, [this, what](const std::any&) { heard.push_back(what); }};
    }

    TestEngine engine;
    std::vector<std::string> heard;
};

TEST_F(QueueTest, RunsWhatOtherThreadsQueueInOrderAtTheNextFrame) {
    std::thread worker([&] {
        LoomUtil::QueueOnMainThread(Note("first"), {});
        LoomUtil::QueueOnMainThread(Note("second"), {});
    });
    worker.join();
    EXPECT_TRUE(heard.empty());
    engine.Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

TEST_F(QueueTest, AnActionQueuedByAnActionRunsAtTheFollowingFrame) {
    LoomUtil::QueueOnMainThread({kNoOwner,
                                 [&](const std::any& param) {
                                     heard.push_back(std::any_cast<std::string>(param));
                                     LoomUtil::QueueOnMainThread(Note("inner"), {});
                                 }},
                                std::string("outer"));
    engine.Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"outer"});
    engine.Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(QueueTest, DelayedActionsWaitForGameTimeAndKeepTheOrderTheyWereQueuedIn) {
    constexpr auto kTenth = std::chrono::milliseconds(100);
    engine.Frames(100, kTenth);
    ASSERT_NEAR(Time::GameTime(), 10.0, 1e-3);
    LoomUtil::QueueOnMainThread(Note("late"), {}, 0.5F);
    LoomUtil::QueueOnMainThread(Note("early"), {}, 0.25F);
    LoomUtil::QueueOnMainThread(Note("twice"), {}, 0.25F);
    LoomUtil::QueueOnMainThread(Note("twice"), {}, 0.25F);
    engine.Frames(3, kTenth);
    EXPECT_EQ(heard, (std::vector<std::string>{"early", "twice", "twice"}));
    heard.clear();
    engine.Frame(kTenth);
    EXPECT_TRUE(heard.empty());
    engine.Frame(kTenth);
    EXPECT_EQ(heard, std::vector<std::string>{"late"});
}

TEST_F(QueueTest, AnExceptionDropsTheRestOfItsBatchOnly) {
    LoomUtil::QueueOnMainThread(Note("first"), {});
    LoomUtil::QueueOnMainThread({kNoOwner, [] { throw std::runtime_error("queued"); }}, {});
    LoomUtil::QueueOnMainThread(Note("dropped"), {});
    LoomUtil::QueueOnMainThread(Note("delayed"), {}, -1.0F);
    engine.Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    LoomUtil::QueueOnMainThread(Note("after"), {});
    engine.Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "after", "delayed"}));
}

TEST_F(QueueTest, TheRunnerLetsEightActionsRunAtOnce) {
    std::atomic<bool> release = false;
    for (int i = 0; i < LoomUtil::maxThreads; ++i) {
        LoomUtil::RunAsync([&] {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
    }
    std::atomic<bool> ninthStarted = false;
    std::thread caller([&] {
        LoomUtil::RunAsync([] {});
        ninthStarted = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_FALSE(ninthStarted);
    EXPECT_EQ(LoomUtil::RunningThreads(), LoomUtil::maxThreads);
    release = true;
    caller.join();
    EXPECT_TRUE(ninthStarted);
    while (LoomUtil::RunningThreads() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

TEST(BackgroundWorker, RunsWorkOnItsThreadAndGoesOnAfterAnException) {
    BackgroundWorker::CreateInstance();
    BackgroundWorker& worker = *BackgroundWorker::Instance();
    std::atomic<int> done = 0;
    std::atomic<bool> elsewhere = false;
    worker.AddBackgroudOperation([] { throw std::runtime_error("work"); });
    worker.AddBackgroudOperation([&] {
        elsewhere = std::this_thread::get_id() == worker.ThreadID();
        ++done;
    });
    while (done == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(elsewhere);
    // Left alive, the worker stops its thread when the program ends.
}

}  // namespace
}  // namespace plume
