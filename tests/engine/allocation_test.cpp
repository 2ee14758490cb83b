#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

// Every allocation of this test program passes through here, and is counted while a test asks.

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void* Allocate(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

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
    Input::Instance().Push(PointerInput{PointerInput::Phase::Down, {10, 10}, 0});
    // Lists grow to their size in the first frames.
    engine.Frames(10);

    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 100; ++i) {
        engine.Frame();
        (void)root->Child(i % 20).WorldMatrix();
    }
    g_counting = false;

    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_EQ(busy[0]->repeated, 110);
    EXPECT_EQ(busy[0]->heard, 110 * 5);
    EXPECT_GT(busy[0]->looped, 10);
}

}  // namespace
}  // namespace plume
