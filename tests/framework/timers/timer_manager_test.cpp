#include "framework/timers/timer_manager.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "framework/log_capture.h"

namespace plume {
namespace {

constexpr float kFrame = 1.0F / 60;

class TimerTest : public ::testing::Test {
protected:
    ~TimerTest() override { CTimerManager::DestroyInstance(); }

    static CTimerManager& Created() {
        CTimerManager::CreateInstance();
        return *CTimerManager::Instance();
    }

    CTimerManager& timers = Created();
    std::vector<int> fired;
    CTimer::OnTimeUpHandler record{kNoOwner, [this](int sequence) { fired.push_back(sequence); }};

    /// Runs frames until the handler has fired, and answers how many ran.
    int FramesUntilFired(int most) {
        for (int frame = 1; frame <= most; ++frame) {
            timers.Update(kFrame);
            if (!fired.empty()) return frame;
        }
        return -1;
    }
};

TEST_F(TimerTest, FiresInTheFirstPassThatReachesItsPeriod) {
    EXPECT_EQ(timers.AddTimer(50, 1, nullptr), 1);
    const int sequence = timers.AddTimer(1000, 1, record);
    EXPECT_EQ(sequence, 2);
    EXPECT_EQ(FramesUntilFired(100), 63);
    EXPECT_EQ(fired, std::vector<int>{sequence});
    timers.Update(kFrame);
    EXPECT_NE(timers.GetTimer(sequence), nullptr);
    timers.Update(kFrame);
    EXPECT_EQ(timers.GetTimer(sequence), nullptr);
    EXPECT_EQ(fired.size(), 1U);
}

TEST_F(TimerTest, AZeroPeriodFiresInTheNextPassAndARepeatingOneEverySeventh) {
    timers.AddTimer(0, 1, record);
    timers.Update(kFrame);
    EXPECT_EQ(fired.size(), 1U);

    fired.clear();
    const int repeating = timers.AddTimer(100, 0, record);
    std::vector<int> firingFrames;
    for (int frame = 1; frame <= 21; ++frame) {
        fired.clear();
        timers.Update(kFrame);
        if (!fired.empty()) firingFrames.push_back(frame);
    }
    EXPECT_EQ(firingFrames, (std::vector<int>{7, 14, 21}));
    timers.RemoveTimer(repeating);
    fired.clear();
    for (int frame = 0; frame < 14; ++frame) timers.Update(kFrame);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimerTest, TheFrameTimeIsMultipliedInSinglePrecisionAndTruncated) {
    EXPECT_EQ(CTimerManager::FrameMilliseconds(0.0339F), 33);
    EXPECT_EQ(CTimerManager::FrameMilliseconds(kFrame), 16);
    // In double precision 0.029F times 1000 is a little below 29, which would truncate to 28.
    EXPECT_EQ(CTimerManager::FrameMilliseconds(0.029F), 29);
    EXPECT_EQ(CTimerManager::FrameMilliseconds(0.049F), 49);
    EXPECT_EQ(CTimerManager::FrameMilliseconds(0.0F), 0);
}

TEST_F(TimerTest, AnswersTimesInWholeSecondsAndMinusOneForNoTimer) {
    const int sequence = timers.AddTimer(2000, 1, record);
    timers.Update(0.001F);
    EXPECT_EQ(timers.GetTimerCurrent(sequence), 1);
    EXPECT_EQ(timers.GetLeftTime(sequence), 1);
    timers.Update(1.0F);
    EXPECT_EQ(timers.GetLeftTime(sequence), 0);
    EXPECT_EQ(timers.GetLeftTime(999), -1);
    EXPECT_EQ(timers.GetTimerCurrent(999), -1);

    timers.PauseTimer(sequence);
    timers.Update(1.0F);
    EXPECT_EQ(timers.GetTimerCurrent(sequence), 1001);
    timers.ResumeTimer(sequence);
    timers.ResetTimerTotalTime(sequence, 3000);
    EXPECT_EQ(timers.GetTimerCurrent(sequence), 0);
}

TEST_F(TimerTest, RemovingSafelyClearsTheVariable) {
    int none = 0;
    timers.RemoveTimerSafely(none);
    int sequence = timers.AddTimer(0, 0, record);
    timers.RemoveTimerSafely(sequence);
    EXPECT_EQ(sequence, 0);
    timers.Update(kFrame);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimerTest, AThrowingHandlerIsLoggedAndCountsAsAFiring) {
    const LogCapture log;
    timers.AddTimer(0, 1, {kNoOwner, [] { throw std::runtime_error("handler broke"); }});
    timers.AddTimer(0, 1, record);
    timers.Update(kFrame);
    timers.Update(kFrame);
    EXPECT_EQ(fired, std::vector<int>{2});
    EXPECT_EQ(log.Count("handler broke"), 1);
}

TEST_F(TimerTest, HandlersMayChangeTheListsThatArePassed) {
    // A handler's new zero timer fires in the same pass; one that removes itself stops.
    int inner = 0;
    timers.AddTimer(0, 0, {kNoOwner, [&](int sequence) {
                               timers.RemoveTimer(sequence);
                               inner = timers.AddTimer(0, 1, record);
                           }});
    timers.Update(kFrame);
    EXPECT_EQ(fired, std::vector<int>{inner});
    timers.Update(kFrame);
    timers.Update(kFrame);
    EXPECT_EQ(fired.size(), 1U);

    // Emptying the list from a handler ends the pass.
    fired.clear();
    timers.AddTimer(0, 0, {kNoOwner, [&] { timers.RemoveAllTimer(false); }});
    timers.AddTimer(0, 0, record);
    timers.Update(kFrame);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(timers.GetTimer(inner), nullptr);
}

TEST_F(TimerTest, AnotherThreadAddsATimerWithoutWaitingForAHandler) {
    std::atomic<int> added = 0;
    bool addedDuringTheHandler = false;
    timers.AddTimer(0, 1, {kNoOwner, [&] {
                               std::thread([&] { added = timers.AddTimer(0, 1, record); }).detach();
                               const auto giveUp =
                                   std::chrono::steady_clock::now() + std::chrono::seconds(2);
                               while (added == 0 && std::chrono::steady_clock::now() < giveUp) {
                                   std::this_thread::yield();
                               }
                               addedDuringTheHandler = added != 0;
                           }});
    timers.Update(kFrame);
    EXPECT_TRUE(addedDuringTheHandler);
    while (added == 0) std::this_thread::yield();
    timers.Update(kFrame);
    EXPECT_EQ(fired, std::vector<int>{added});
}

TEST_F(TimerTest, RemovesByHandlerAndLeavesTheSynchronisedListAlone) {
    class Owner : public Object {
    public:
        void Tick(int) { ++ticks; }
        int ticks = 0;
    } owner;
    timers.AddTimer(0, 0, {&owner, &Owner::Tick});
    timers.AddTimer(0, 0, {&owner, &Owner::Tick});
    const int synced = timers.AddTimer(0, 0, {&owner, &Owner::Tick}, true);
    timers.Update(kFrame);
    EXPECT_EQ(owner.ticks, 2);
    timers.RemoveTimer({&owner, &Owner::Tick});
    timers.Update(kFrame);
    EXPECT_EQ(owner.ticks, 2);
    EXPECT_NE(timers.GetTimer(synced), nullptr);
    timers.UpdateLogic(16);
    EXPECT_EQ(owner.ticks, 3);
}

}  // namespace
}  // namespace plume
