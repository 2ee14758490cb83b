/*
 * Checks delayed and repeating calls on a component by stepping an engine and reading back which
 * call ran in which frame. The component appends "name@frame" to its own list, so an expectation
 * fixes both order and frame. Scheduling runs nothing by itself; the calls happen inside
 * `engine.Frame()`.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace plume {
namespace {

/// Counts the calls that reach it, and can cancel itself from inside one.
class Caller : public Component {
public:
    void Once() { calls.push_back("once@" + std::to_string(Time::FrameCount())); }
    void Again() {
        calls.push_back("again@" + std::to_string(Time::FrameCount()));
        if (++repeats == stopAfter) CancelCalls({this, &Caller::Again});
    }
    void CancelOthers() { CancelAllCalls(); }

    std::vector<std::string> calls;
    int repeats = 0;
    // Counting goes up from 0, so -1 is never met and the call goes on repeating.
    int stopAfter = -1;
};

class CallsTest : public ::testing::Test {
protected:
    TestEngine engine;
    Ref<Caller> caller = Node::Create("N")->AddComponent<Caller>();
};

TEST_F(CallsTest, ADelayedCallRunsInTheNextFrameAtTheEarliest) {
    caller->CallLater(0, {&*caller, &Caller::Once});
    EXPECT_TRUE(caller->IsCallPending({&*caller, &Caller::Once}));
    engine.Frame();
    // Scheduled after frame 1: 0.06 s is 3.6 frames, so the call waits for the fourth frame from
    // there, frame 5.
    caller->CallLater(0.06F, {&*caller, &Caller::Once});
    engine.Frames(4);
    EXPECT_EQ(caller->calls, (std::vector<std::string>{"once@1", "once@5"}));
    EXPECT_FALSE(caller->IsCallPending({&*caller, &Caller::Once}));
}

TEST_F(CallsTest, ARepeatingCallCanCancelItselfFromInside) {
    caller->stopAfter = 3;
    // Each due time counts from the previous due time. Counted from when the call ran, about 0.017
    // s, the second would fall in frame 3, not 2.
    caller->CallRepeatedly(0, 0.03F, {&*caller, &Caller::Again});
    engine.Frames(10);
    // Frames are 1/60 s: due at 0, 0.03 and 0.06 s of game time.
    EXPECT_EQ(caller->calls, (std::vector<std::string>{"again@1", "again@2", "again@4"}));
    EXPECT_FALSE(caller->IsCallPending({&*caller, &Caller::Again}));
}

TEST_F(CallsTest, ACallCanCancelTheOthersAndCallsEndWithTheComponent) {
    // Scheduled first, it runs first and takes away the two calls due in the same frame.
    caller->CallLater(0, {&*caller, &Caller::CancelOthers});
    caller->CallLater(0, {&*caller, &Caller::Once});
    caller->CallRepeatedly(0, 0, {&*caller, &Caller::Again});
    engine.Frames(3);
    EXPECT_TRUE(caller->calls.empty());

    caller->CallRepeatedly(0, 0, {&*caller, &Caller::Again});
    caller->GetNode().SetActive(false);
    engine.Frame();
    EXPECT_EQ(caller->calls.size(), 1U) << "delayed calls go on while the node is inactive";

    int afterDestruction = 0;
    // The call has no owner of its own, yet ends with the component it was scheduled on.
    caller->CallRepeatedly(0, 0, {kNoOwner, [&] { ++afterDestruction; }});
    caller->Destroy();
    engine.Frames(3);
    EXPECT_EQ(afterDestruction, 1)
        << "the call ran once, in the frame that destroyed its component";
}

}  // namespace
}  // namespace plume
