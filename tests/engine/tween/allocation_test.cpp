/*
 * Holds the tween engine to its memory rules: running tweens step without allocating, and a new
 * tween can take the room of an ended one while the old handle has no hold on it. Both allocation
 * counts begin after a warm-up run, which keeps what a first use allocates out of them. A default
 * frame lasts a sixteenth of a second, and the frame counts follow from that.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "support/allocation_counter.h"
#include "tween_test_support.h"

namespace plume {
namespace {

using tween_tests::Probe;
using tween_tests::TweenTest;

using TweenAllocationTest = TweenTest;

TEST_F(TweenAllocationTest, RunningTweensAllocateNothingFromStepToStep) {
    Probe value;
    Probe fill;
    Probe y;
    Probe id;
    Tweens::Value(0, 1, 0.5F, {&value, &Probe::Set}).SetLoops(kLoopForever, LoopKind::Yoyo);
    const Ref<Node> node = Node::Create("mover", Node::Create("parent"));
    Tweens::Move(node, {1, 2, 3}, 0.25F).SetLoops(kLoopForever, LoopKind::Yoyo);
    Tweens::Path(node, {{0, 1, 0}, {1, 1, 0}}, 0.5F, PathKind::CatmullRom).SetLoops(kLoopForever);
    Tweens::LocalRotateBy(node, {0, 360, 0}, 1).SetLoops(kLoopForever, LoopKind::Incremental);
    Tweens::Property(Ref<Probe>(&fill), &Probe::Get, &Probe::Set, 1.F, 0.25F)
        .SetLoops(kLoopForever, LoopKind::Incremental)
        .SetId(Ref<Probe>(&id))
        .OnUpdate({&fill, [] {}});
    Tweens::MakeSequence(nullptr)
        .AppendInterval(0.125F)
        .Append(Tweens::Property(Ref<Probe>(&y), &Probe::Get, &Probe::Set, 1.F, 0.25F))
        .AppendCallback({&y, [] {}})
        .Join(Tweens::Value(0, 1, 0.125F, {&y, [](float) {}}))
        .SetLoops(kLoopForever);
    // The probes keep what they are set to: room for it is made beforehand.
    for (Probe* probe : {&value, &fill, &y}) probe->seen.reserve(4096);
    // Twenty frames are 1.25 seconds, longer than any single loop above, so each tween has
    // restarted at least once before counting begins.
    Frames(20);

    const AllocationCounter counter;
    Frames(100);
    EXPECT_EQ(counter.Count(), 0);

    // The counter does see what a step would allocate.
    const AllocationCounter check;
    // The tweens above loop forever and leave no ended one to reuse, so this start has to
    // allocate.
    Tweens::Value(0, 1, 1, {&value, &Probe::Set});
    EXPECT_GT(check.Count(), 0);
    EXPECT_TRUE(Tweens::IsTweening(Ref<Probe>(&id)));
}

TEST_F(TweenAllocationTest, ATweenOfAKindThatHasRunBeforeStartsWithoutAllocating) {
    Probe fill;
    fill.seen.reserve(4096);
    const Ref<Node> node = Node::Create("popper");
    int completed = 0;
    // Callbacks are made once, as a screen makes its own; copying one allocates nothing.
    const Action landed{&fill, [&] { ++completed; }};
    const auto start = [&] {
        Tweens::Property(Ref<Probe>(&fill), &Probe::Get, &Probe::Set, fill.Get() + 1, 0.25F);
        Tweens::Scale(node, 2, 0.25F).SetEase(Ease::OutBack).OnComplete(landed);
    };
    start();
    Frames(8);

    const AllocationCounter counter;
    for (int second = 0; second < 5; ++second) {
        start();
        // Both tweens last 0.25 seconds, which is four frames. Eight frames let them end, so the
        // next start finds their room free.
        Frames(8);
    }
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_EQ(completed, 6);
    EXPECT_FLOAT_EQ(fill.Get(), 6) << "each bar ran to its end";
}

TEST_F(TweenAllocationTest, AHandleOfAnEndedTweenNeverReachesTheTweenThatTakesItsRoom) {
    Probe first;
    Probe second;
    const Tween old = Tweens::Value(0, 1, 0.125F, {&first, &Probe::Set});
    Frames(4);
    ASSERT_FALSE(old.IsActive());

    const Tween next = Tweens::Value(0, 1, 1, {&second, &Probe::Set});
    // Neither call may have an effect here: reaching the new tween would end it early, or push its
    // value to 1 after only a quarter of its time.
    old.Kill();
    old.Complete();
    Frames(4);
    EXPECT_TRUE(next.IsActive());
    EXPECT_GT(second.Get(), 0);
    EXPECT_LT(second.Get(), 1);
}

}  // namespace
}  // namespace plume
