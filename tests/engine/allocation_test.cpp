/*
 * Counts the allocations of a hundred frames in a scene of twenty nodes that tick, signal, repeat
 * calls and run routines, and expects none. Ten frames run first so that containers can reach
 * their size before the counting starts.
 */
#include <gtest/gtest.h>

#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "support/allocation_counter.h"
#include "support/test_engine.h"

namespace plume {
namespace {

/// Busy in every way a frame at rest can be: it ticks, signals its listeners, repeats a call and
/// runs routines.
class Busy : public Component {
public:
    Signal<int> changed;
    int heard = 0;
    int repeated = 0;
    int looped = 0;

    Routine Loop() {
        while (true) {
            ++looped;
            co_await Wait::NextFrame();
            co_await Wait::Seconds(0.01F);
            co_await Wait::EndOfFrame();
        }
    }

protected:
    void Created() override {
        // Two listeners hear each signal: one adds the value, the other adds one. A frame sends 1
        // and 2, so heard grows by (1 + 1) + (2 + 1) = 5.
        changed.Add({this, [this](int value) { heard += value; }});
        changed.Add({this, &Busy::Hear});
        CallRepeatedly(0, 0, {this, [this] { ++repeated; }});
        StartRoutine(Loop());
    }
    void Tick() override { changed(1); }
    void LateTick() override { changed(2); }

private:
    void Hear() { ++heard; }
};

class Still : public Component {};

TEST(Allocation, AFrameAtRestAllocatesNothing) {
    TestEngine engine;
    const Ref<Node> root = Node::Create("Root");
    std::vector<Ref<Busy>> busy;
    for (int i = 0; i < 20; ++i) {
        const Ref<Node> node = Node::Create("Busy", root);
        busy.push_back(node->AddComponent<Busy>());
        node->AddComponent<Still>();
        node->SetLocalPosition({1, 2, 3});
    }
    // No release follows, so the pointer stays down through the counted frames.
    Input::Instance().Push(PointerInput{PointerInput::Phase::Down, {10, 10}, 0});
    // Lists grow to their size in the first frames.
    engine.Frames(10);

    int allocations = 0;
    {
        const AllocationCounter counter;
        for (int i = 0; i < 100; ++i) {
            engine.Frame();
            (void)root->Child(i % 20).WorldMatrix();
        }
        // Read while the counter lives and before the checks below, whose own allocations must not
        // be counted.
        allocations = counter.Count();
    }

    EXPECT_EQ(allocations, 0);
    // 10 frames to warm up and 100 counted ones make 110, with one repeated call in each.
    EXPECT_EQ(busy[0]->repeated, 110);
    EXPECT_EQ(busy[0]->heard, 110 * 5);
    EXPECT_GT(busy[0]->looped, 10);
}

}  // namespace
}  // namespace plume
