/*
 * Checks the scheduler that runs timers, delayed calls and per-update handlers. Time passes only
 * through Update, so each test steps it by hand and counts what ran. Handlers are removed by
 * passing an equal handler, not a ticket from adding them. The manager is a singleton that the
 * fixture disposes of after each test.
 */
#include "platform/net/update_manager.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"

namespace plume {
namespace {

class Counter : public Object {
public:
    void Tick() { ++ticks; }
    int ticks = 0;
};

class UpdateManagerTest : public ::testing::Test {
protected:
    // Runs before the counter is destroyed, so no handler in the shared manager is left pointing
    // at it.
    ~UpdateManagerTest() override { UpdateManager::DisposeInstance(); }

    /// How often the counter ticked after each of `updates` updates of a second.
    std::vector<int> Run(int updates) {
        std::vector<int> seen;
        for (int i = 0; i < updates; ++i) {
            manager.Update(1);
            seen.push_back(counter.ticks);
        }
        return seen;
    }

    UpdateManager& manager = UpdateManager::GetInstance();
    Counter counter;
};

TEST_F(UpdateManagerTest, TimersFireTheirCountOnceAnUpdate) {
    struct Case {
        float delay;
        int repeatCount;
        std::vector<int> ticks;
    };
    // A count of -1 repeats without end, while 0 and -2 fire once. With a delay of 2 the timer
    // fires at updates 2 and 4. With 0.5 two periods fit into the first update, yet it fires once
    // there and once in the next.
    const Case cases[] = {
        {1, 3, {1, 2, 3, 3, 3}},  {1, 0, {1, 1, 1, 1, 1}},    {1, -2, {1, 1, 1, 1, 1}},
        {2, -1, {0, 1, 1, 2, 2}}, {0.5F, 2, {1, 2, 2, 2, 2}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.delay << " s, " << test.repeatCount);
        counter.ticks = 0;
        // Drops the timer of the case before; an endless one would go on ticking the same counter.
        manager.Dispose();
        manager.AddTimerHandler({&counter, &Counter::Tick}, test.delay, test.repeatCount);
        EXPECT_EQ(Run(5), test.ticks);
    }
}

TEST_F(UpdateManagerTest, RemovalTakesEffectAtTheNextUpdateAndAThrowEndsATimer) {
    manager.AddTimerHandler({&counter, &Counter::Tick}, 1, -1);
    manager.Update(1);
    // A new handler with the same owner and method is enough to find the timer.
    manager.RemoveTimerHandler({&counter, &Counter::Tick});
    manager.Update(1);
    EXPECT_EQ(counter.ticks, 1);

    int throws = 0;
    manager.AddTimerHandler({kNoOwner,
                             [&] {
                                 ++throws;
                                 throw std::runtime_error("timer");
                             }},
                            1, -1);
    manager.Update(1);
    // The exception stayed inside the first update, and the timer is gone by this one, so the
    // count remains 1.
    manager.Update(1);
    EXPECT_EQ(throws, 1);
}

TEST_F(UpdateManagerTest, DelayedCallsRunOnceWithTheirParameter) {
    std::vector<std::string> heard;
    const EventHandler note{kNoOwner, [&](const std::string& text) { heard.push_back(text); }};
    manager.DelayCallNextFrame(note, "next");
    // After one second only the next-frame call is due. The two later updates bring the time past
    // 1.5 seconds.
    manager.DelayCall(note, 1.5F, "later");
    manager.Update(1);
    EXPECT_EQ(heard, std::vector<std::string>{"next"});
    manager.Update(1);
    manager.Update(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"next", "later"}));

    manager.DelayCall(note, 1, "removed");
    // The handler alone identifies the call; its parameter is not needed.
    manager.RemoveDelayCall(note);
    manager.Update(1);
    EXPECT_EQ(heard.size(), 2U);
}

TEST_F(UpdateManagerTest, UpdateHandlersHearTheTimeUntilRemoved) {
    float total = 0;
    Counter owner;
    // Kept in a variable because the same handler is needed again for removal.
    const UpdateHandler add{&owner, [&](float delta) { total += delta; }};
    manager.AddUpdateHandler(add);
    manager.Update(0.25F);
    manager.Update(0.5F);
    manager.RemoveUpdateHandler(add);
    manager.Update(1);
    // 0.25 and 0.5 were heard; the last second came after the removal.
    EXPECT_FLOAT_EQ(total, 0.75F);
}

}  // namespace
}  // namespace plume
