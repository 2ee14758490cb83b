/*
 * Pins the calling order and the list handling of the static event dispatcher. A small owner
 * object records its name, and the int it was sent if there is one, in a list that is compared
 * with the expected calls. A dispatch works on the listeners present at its start, newest first,
 * passing over those removed meanwhile. Since the calls are static, the cases keep apart by using
 * different event names.
 */
#include "framework/events/event_dispatcher.h"

#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/events/key_name.h"

namespace plume {
namespace {

class Listener : public Object {
public:
    Listener(std::string name, std::vector<std::string>& heard)
        : m_name(std::move(name)), m_heard(heard) {}
    void Hear(const Notification& note) {
        // The pointer form of any_cast gives null when the note holds no int, so the name is
        // recorded alone.
        const auto* value = std::any_cast<int>(&note.Data);
        m_heard.push_back(m_name + (value ? std::to_string(*value) : ""));
    }
    // Builds a new value on every call, so adding and removing must match listeners by object and
    // method.
    EventDispatcher::Listener Call() { return {this, &Listener::Hear}; }

private:
    std::string m_name;
    std::vector<std::string>& m_heard;
};

TEST(EventDispatcher, CallsTheListenerAddedLastFirstAndAddsEachOnce) {
    std::vector<std::string> heard;
    Listener a("A", heard), b("B", heard), c("C", heard);
    // The second a is ignored and does not move it forward: A is still called last.
    for (Listener* listener : {&a, &b, &c, &a}) {
        EventDispatcher::AddMessageListener("order", listener->Call());
    }
    EventDispatcher::Dispatch("order", 7);
    EXPECT_EQ(heard, (std::vector<std::string>{"C7", "B7", "A7"}));
    EventDispatcher::Dispatch("nobody listens");
}

TEST(EventDispatcher, TheStarAnimationHearsTheGoldAnimationsEvent) {
    std::vector<std::string> heard;
    Listener gold("gold", heard), star("star", heard);
    // Both keys must hold the same event text, since one dispatch under that text reaches gold and
    // star.
    EventDispatcher::AddMessageListener(KeyName::AddGoldAnimShow, gold.Call());
    EventDispatcher::AddMessageListener(KeyName::AddStarAnimShow, star.Call());
    EventDispatcher::Dispatch("AddGoldAnimShow");
    EXPECT_EQ(heard, (std::vector<std::string>{"star", "gold"}));
    EXPECT_EQ(KeyName::LevelPlaytime, "level_playtime");
    EXPECT_EQ(KeyName::Illimited_All_Time, "illimited_All_Time");
}

TEST(EventDispatcher, ListenersChangedDuringADispatchAreNotCalledByIt) {
    std::vector<std::string> heard;
    Listener late("late", heard), removed("removed", heard), first("first", heard);
    EventDispatcher::AddMessageListener("change", first.Call());
    EventDispatcher::AddMessageListener("change", removed.Call());
    // Added last, so it runs first: late joins too late for this round, and removed drops out
    // before its turn. Three remain: changer, first and late.
    EventDispatcher::AddMessageListener(
        "change", {kNoOwner, [&](const Notification&) {
                       heard.push_back("changer");
                       EventDispatcher::AddMessageListener("change", late.Call());
                       EventDispatcher::RemoveMessageListener("change", removed.Call());
                   }});
    EventDispatcher::Dispatch("change");
    EXPECT_EQ(heard, (std::vector<std::string>{"changer", "first"}));
    EXPECT_EQ(EventDispatcher::ListenerCount("change"), 3);
}

TEST(EventDispatcher, AListenerMayRemoveItself) {
    std::vector<std::string> heard;
    Listener before("before", heard);
    EventDispatcher::AddMessageListener("self", before.Call());
    // A lambda cannot name the value that wraps it, so it goes through this pointer, which is set
    // before the first dispatch.
    EventDispatcher::Listener* self = nullptr;
    EventDispatcher::Listener leaving{kNoOwner, [&](const Notification&) {
                                          heard.push_back("leaving");
                                          EventDispatcher::RemoveMessageListener("self", *self);
                                      }};
    self = &leaving;
    EventDispatcher::AddMessageListener("self", leaving);
    EventDispatcher::Dispatch("self");
    EventDispatcher::Dispatch("self");
    EXPECT_EQ(heard, (std::vector<std::string>{"leaving", "before", "before"}));
}

TEST(EventDispatcher, AnExceptionEndsTheDispatchAndLeavesTheListIntact) {
    std::vector<std::string> heard;
    Listener below("below", heard);
    EventDispatcher::AddMessageListener("throws", below.Call());
    // Runs ahead of below, which therefore hears nothing once this one has thrown.
    EventDispatcher::AddMessageListener(
        "throws", {kNoOwner, [](const Notification&) { throw std::runtime_error("listener"); }});
    EXPECT_THROW(EventDispatcher::Dispatch("throws"), std::runtime_error);
    EXPECT_TRUE(heard.empty());
    EventDispatcher::RemoveMessageListener("throws", below.Call());
    EXPECT_EQ(EventDispatcher::ListenerCount("throws"), 1);
}

}  // namespace
}  // namespace plume
