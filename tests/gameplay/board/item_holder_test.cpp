/*
 * Moves a single item without a board and checks when its callbacks run, how its scale springs and
 * how its body is frozen. Each test builds a TestEngine first and then a Holder, and steps the
 * engine frame by frame to look at the item at known times. The callbacks count into locals of the
 * test, so a call made twice shows as well as one that is missing.
 */
#include "gameplay/board/item_holder.h"

#include <chrono>

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "support/test_engine.h"

namespace plume {
namespace {

using namespace std::chrono_literals;

/// A holder on its own, with a body, as the level builder makes one.
struct Holder {
    Holder() {
        node = Node::Create("Item_7");
        body = node->AddComponent<RigidBody>();
        item = node->AddComponent<PointCtrl>();
    }
    Ref<Node> node;
    Ref<RigidBody> body;
    Ref<PointCtrl> item;
};

TEST(ItemHolder, AMoveCutShortArrivesAtOnceWhileItsFinishWaitsForTheLastMove) {
    TestEngine engine;
    Holder holder;
    int spins = 0;
    // The count is a reference, so the tally stays in the test's own variable. It derives from
    // Object to be bound as a listener together with its member function.
    struct Counter final : Object {
        explicit Counter(int& count) : count(count) {}
        void Heard(const Notification& /*notification*/) { ++count; }
        int& count;
    } counter(spins);
    EventDispatcher::AddMessageListener(KeyName::SelfRotion, {&counter, &Counter::Heard});

    int settled = 0;
    int landed = 0;
    holder.item->MoveToPosition({4, 0, 0}, {holder.item, [&] { ++settled; }}, true, 0,
                                {holder.item, [&] { ++landed; }});
    engine.Frames(3, 1000ms / 60);  // 0.05 s into the flight
    // This move brings no callbacks of its own, so a later landing can only be the finish handed
    // over from the first move.
    holder.item->MoveToPosition({4, 0, 2}, {}, false, 0, {});
    EXPECT_EQ(settled, 1) << "the flight's arrival runs when it is cut short";
    EXPECT_EQ(spins, 1);
    EXPECT_EQ(landed, 0) << "its finish waits for the move that cut it short";
    // Eight frames, about 0.133 s, are too few for the second move; two more, about 0.167 s,
    // complete it.
    engine.Frames(8, 1000ms / 60);
    EXPECT_EQ(landed, 0);
    engine.Frames(2, 1000ms / 60);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(settled, 1);
    EXPECT_NEAR(holder.node->Position().z, 2, 1e-4);
    // The counter is a local, so it must stop listening before the test ends.
    EventDispatcher::RemoveMessageListener(KeyName::SelfRotion, {&counter, &Counter::Heard});
}

TEST(ItemHolder, TheDragSpringGrowsAndComesBackAndTheStopFreezesTheBody) {
    TestEngine engine;
    Holder holder;
    holder.item->DragChangeScale();
    // 18 frames are 0.3 s, by which time the held scale is reached; 19 more bring it back to 1.
    engine.Frames(18, 1000ms / 60);
    EXPECT_NEAR(holder.node->LocalScale().x, PointCtrl::kHeldScale, 1e-3);
    engine.Frames(19, 1000ms / 60);
    EXPECT_NEAR(holder.node->LocalScale().x, 1, 1e-3);

    holder.item->InvokeStopRotion();
    EXPECT_EQ(holder.body->Frozen(), Freeze::All);
}

}  // namespace
}  // namespace plume
