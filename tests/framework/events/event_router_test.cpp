/*
 * Checks that handlers are called in the order they were added and that a handler whose arguments
 * differ from the event's first one is refused. Every fixture test gets a freshly created router,
 * destroyed with the fixture, and a log capture that shows refusals or, by staying empty, that
 * there were none.
 */
#include "framework/events/event_router.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/events/event_names.h"
#include "framework/log_capture.h"

namespace plume {
namespace {

class EventRouterTest : public ::testing::Test {
protected:
    ~EventRouterTest() override { EventRouter::DestroyInstance(); }

    static EventRouter& Created() {
        EventRouter::CreateInstance();
        return *EventRouter::Instance();
    }

    // Comes before log, so what creating the router might log is not captured.
    EventRouter& router = Created();
    LogCapture log;
};

TEST_F(EventRouterTest, BroadcastsToTheHandlersInTheOrderTheyWereAdded) {
    std::vector<std::string> heard;
    router.AddEventHandler<std::string>(
        "closed", {kNoOwner, [&](const std::string& form) { heard.push_back("1:" + form); }});
    router.AddEventHandler<std::string>(
        "closed", {kNoOwner, [&](const std::string& form) { heard.push_back("2:" + form); }});
    router.BroadCastEvent<std::string>("closed", "UIForm/Canvas_Main");
    EXPECT_EQ(heard, (std::vector<std::string>{"1:UIForm/Canvas_Main", "2:UIForm/Canvas_Main"}));

    // Nobody handles this event, and broadcasting it logs nothing.
    router.BroadCastEvent<int, std::string, int>(CEventID::ON_ANDROID_PERMISSION_REQ, 3, "camera",
                                                 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventRouterTest, RefusesAHandlerOfOtherArgumentsWithOneError) {
    int calls = 0;
    const EventRouter::Handler<> plain{kNoOwner, [&] { ++calls; }};
    router.AddEventHandler("typed", plain);
    // Adds 10 so that a wrongly accepted handler would show in calls, which has to end at 1.
    router.AddEventHandler<int>("typed", {kNoOwner, [&](int) { calls += 10; }});
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"消息类型错误:base:void(),targetvoid(int)"});
    router.BroadCastEvent("typed");
    EXPECT_EQ(calls, 1);

    router.RemoveEventHandler("typed", plain);
    // Removing the last handler removes the event too.
    EXPECT_FALSE(router.HasEvent("typed"));
}

TEST_F(EventRouterTest, NamesThatDifferFromTheirFields) {
    EXPECT_EQ(CEventID::ON_UI_StartFadeIn, "UI_StartFadeIn");
    EXPECT_EQ(CEventID::ON_LEADER_SKILL_CHANGE, "ON_SKILL_CHANGE");
    EXPECT_EQ(CEventID::ON_ANDROID_PERMISSION_REQ, "ON_ANDROID_PERMISSION_REQ");
}

}  // namespace
}  // namespace plume
