/*
 * Runs 121 timer updates whose callbacks send one message and one typed event to three listeners,
 * and checks that the last 120 allocate nothing. The first update runs before the counter exists,
 * so memory taken once on first firing is not counted. The listeners' totals then show that the
 * measured frames did deliver their events.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/events/event_dispatcher.h"
#include "framework/events/event_router.h"
#include "framework/timers/timer_manager.h"
#include "support/allocation_counter.h"

namespace plume {
namespace {

class Listening : public Object {
public:
    void Coins(const Notification& note) { total += std::any_cast<int>(note.Data); }
    void Closed(const std::string& form) { closed += form.size(); }
    int total = 0;
    std::size_t closed = 0;
};

TEST(Frame, WithRunningTimersAndListenersAllocatesNothing) {
    CTimerManager::CreateInstance();
    EventRouter::CreateInstance();
    CTimerManager& timers = *CTimerManager::Instance();
    Listening a, b, c;
    for (Listening* listener : {&a, &b, &c}) {
        EventDispatcher::AddMessageListener("AddGoldeChanger", {listener, &Listening::Coins});
        EventRouter::Instance()->AddEventHandler<std::string>("closed",
                                                              {listener, &Listening::Closed});
    }
    // Built before the measurement. Its 18 characters can exceed a string's inline storage, so a
    // copy made while broadcasting could show up as an allocation.
    const std::string form = "UIForm/Canvas_Main";
    int fired = 0;
    timers.AddTimer(0, 0, {kNoOwner, [&] {
                               ++fired;
                               EventDispatcher::Dispatch("AddGoldeChanger", 5);
                               EventRouter::Instance()->BroadCastEvent("closed", form);
                           }});
    timers.AddTimer(100, 0, {kNoOwner, [&] { ++fired; }});
    timers.AddTimer(60'000, 1, {kNoOwner, [&] { ++fired; }});
    const int paused = timers.AddTimer(10, 0, {kNoOwner, [&] { ++fired; }});
    timers.PauseTimer(paused);
    timers.Update(1.0F / 60);

    {
        const AllocationCounter allocations;
        for (int frame = 0; frame < 120; ++frame) timers.Update(1.0F / 60);
        EXPECT_EQ(allocations.Count(), 0);
    }
    // The timer of interval 0 fires in each of the 121 updates. The 100 ms one adds 17, which is
    // what a call every seventh update gives (121 / 7 rounds down to 17). The paused and the
    // one-minute timers add nothing.
    EXPECT_EQ(fired, 121 + 17);
    EXPECT_EQ(a.total, 121 * 5);
    EXPECT_EQ(c.closed, 121 * form.size());
    EventRouter::DestroyInstance();
    CTimerManager::DestroyInstance();
}

}  // namespace
}  // namespace plume
