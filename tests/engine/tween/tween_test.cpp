/*
 * Plays single tweens on an engine stepped by hand and compares the values they hand over, and the
 * calls they make, with ones worked out on paper. A frame is 1/16 s, so a one-second tween takes
 * 16 frames, and a tween first moves in the frame after it was made. Probes record each value set,
 * which lets a test tell how often a tween moved as well as where it stands. Callbacks capture the
 * test's locals by reference and run inside Frames or Complete.
 */
#include "engine/tween/tween.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "tween_test_support.h"

namespace plume {
namespace {

using tween_tests::Probe;
using tween_tests::TweenTest;

using ::testing::ElementsAre;
using ::testing::FloatEq;

using TweensTest = TweenTest;

/// The progress of a one-second linear tween after each of 16 steps.
std::vector<float> Sixteenths(float scale) {
    // Dividing by 16 loses nothing in binary, so the result can be compared for equality: a scale
    // of 8 gives 0.5, 1, 1.5 and so on up to exactly 8.
    std::vector<float> values;
    for (int step = 1; step <= 16; ++step) values.push_back(scale * static_cast<float>(step) / 16);
    return values;
}

TEST_F(TweensTest, AValueTweenPlaysFromTheNextStepToExactlyItsEnd) {
    Probe probe;
    int starts = 0;
    int updates = 0;
    int completions = 0;
    const Tween tween = Tweens::Value(0, 8, 1, {&probe, &Probe::Set})
                            .SetEase(Ease::Linear)
                            .OnStart({kNoOwner, [&] { ++starts; }})
                            .OnUpdate({kNoOwner, [&] { ++updates; }})
                            .OnComplete({kNoOwner, [&] { ++completions; }});
    EXPECT_TRUE(probe.seen.empty());
    EXPECT_TRUE(tween.IsActive());
    Frames(16);
    EXPECT_EQ(probe.seen, Sixteenths(8));
    EXPECT_EQ(probe.Get(), 8);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(updates, 16);
    EXPECT_EQ(completions, 1);
    Frames(4);
    EXPECT_EQ(probe.seen.size(), 16U) << "an ended tween does nothing";
}

TEST_F(TweensTest, TheDefaultEaseEndsSlowly) {
    Probe probe;
    Tweens::Value(0, 1, 1, {&probe, &Probe::Set});
    Frames(8);
    // At half the time an ease that slows towards its end is already past half the way, which the
    // second check holds whatever the default ease is set to.
    EXPECT_FLOAT_EQ(probe.Get(), Evaluate(kDefaultEase, 0.5F));
    EXPECT_GT(probe.Get(), 0.5F);
}

TEST_F(TweensTest, ThePropertyIsReadWhenTheDelayIsOver) {
    Probe gauge(0);
    int starts = 0;
    Tweens::Property(Ref<Probe>(&gauge), &Probe::Get, &Probe::Set, 1.F, 1)
        .SetEase(Ease::Linear)
        .SetDelay(0.5F)
        .OnStart({kNoOwner, [&] { ++starts; }});
    Frames(4);
    // Changed in the middle of the delay of 8 frames. Had the start been read when the tween was
    // made, it would set off from 0 and stand at 0.5, not 0.75, halfway through.
    gauge.Set(0.5F);
    Frames(4);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(gauge.Get(), 0.5F) << "it starts from the value of that moment";
    Frames(8);
    EXPECT_FLOAT_EQ(gauge.Get(), 0.75F);
    Frames(8);
    EXPECT_EQ(gauge.Get(), 1);
}

TEST_F(TweensTest, AColourFadesByItsParts) {
    struct Tint : Object {
        Color Get() const { return color; }
        void Set(Color value) { color = value; }
        Color color = kWhite;
    } tint;
    Tweens::Property(Ref<Tint>(&tint), &Tint::Get, &Tint::Set, kWhite.WithAlpha(0), 0.5F)
        .SetEase(Ease::Linear)
        .SetSpeedBased();
    // A colour's way is 1 long, whatever changes in it.
    Frames(8);
    // With SetSpeedBased the 0.5 is a speed: a way of 1 takes 2 s, or 32 frames, so after 8 of
    // them a quarter of the alpha is gone.
    EXPECT_EQ(tint.color, (Color{1, 1, 1, 0.75F}));
    Frames(24);
    EXPECT_EQ(tint.color, kWhite.WithAlpha(0));
}

TEST_F(TweensTest, LoopsRestartGoBackOrGoOn) {
    // One way of looping, with the value expected in the middle of the second pass and the one
    // left after the last.
    struct Case {
        LoopKind kind;
        int loops;
        float halfway;
        float end;
    };
    // After 1.5 s Restart is at 4 on its way up again, Yoyo is at 4 on its way back to 0, and
    // Incremental has added 4 to the 8 of its first pass. At the end they stand at 8, 0 and 3
    // times 8.
    for (const Case test : {Case{LoopKind::Restart, 3, 4, 8}, Case{LoopKind::Yoyo, 2, 4, 0},
                            Case{LoopKind::Incremental, 3, 12, 24}}) {
        Probe probe;
        int passes = 0;
        int completions = 0;
        Tweens::Value(0, 8, 1, {&probe, &Probe::Set})
            .SetEase(Ease::Linear)
            .SetLoops(test.loops, test.kind)
            .OnLoop({kNoOwner, [&] { ++passes; }})
            .OnComplete({kNoOwner, [&] { ++completions; }});
        Frames(24);
        EXPECT_FLOAT_EQ(probe.Get(), test.halfway) << static_cast<int>(test.kind);
        // More frames than the remaining passes need, so the counts below also show that nothing
        // is called after the end. The last pass counts as a loop too, besides the completion.
        Frames(24 * test.loops);
        EXPECT_FLOAT_EQ(probe.Get(), test.end) << static_cast<int>(test.kind);
        EXPECT_EQ(passes, test.loops);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweensTest, AnEndlessIncrementalSpinGoesOnUntilKilled) {
    Probe angle(90);
    const Tween spin = Tweens::Property(Ref<Probe>(&angle), &Probe::Get, &Probe::Set, 270.F, 2)
                           .SetEase(Ease::Linear)
                           .SetLoops(kLoopForever, LoopKind::Incremental);
    Frames(16 * 5);
    // A pass adds the distance from 90 to 270, which is 180, and 5 s hold two and a half passes of
    // 2 s.
    EXPECT_FLOAT_EQ(angle.Get(), 90 + 180 * 2.5F);
    bool completed = false;
    spin.OnComplete({kNoOwner, [&] { completed = true; }});
    spin.Complete();
    EXPECT_FALSE(spin.IsActive()) << "an endless tween is only killed";
    EXPECT_FALSE(completed);
    Frames(4);
    EXPECT_FLOAT_EQ(angle.Get(), 90 + 180 * 2.5F);
}

TEST_F(TweensTest, ASpeedBasedTweenTakesAsLongAsItsDistanceNeeds) {
    Probe probe;
    // The third number is units per second here: 10 units at 5 a second take 2 s, so the value is
    // 7 after 16 frames and 12 after 32.
    Tweens::Value(2, 12, 5, {&probe, &Probe::Set}).SetEase(Ease::Linear).SetSpeedBased();
    Frames(16);
    EXPECT_FLOAT_EQ(probe.Get(), 7);
    Frames(16);
    EXPECT_EQ(probe.Get(), 12);
    EXPECT_EQ(probe.seen.size(), 32U);
}

TEST_F(TweensTest, ACountHandsOverWholeNumbers) {
    std::vector<int> counts;
    Probe owner;
    Tweens::Count(0, 4, 0.5F, {&owner, [&](int value) { counts.push_back(value); }})
        .SetEase(Ease::Linear);
    Frames(8);
    // 0.5, 1, 1.5 ... rounded to the nearest, halves to even.
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 2, 2, 3, 4, 4));
}

TEST_F(TweensTest, CompleteJumpsToTheEndWithTheCallbacks) {
    Probe probe;
    int passes = 0;
    int completions = 0;
    const Tween tween = Tweens::Value(0, 8, 1, {&probe, &Probe::Set})
                            .SetLoops(3)
                            .OnLoop({kNoOwner, [&] { ++passes; }})
                            .OnComplete({kNoOwner, [&] { ++completions; }});
    Frames(2);
    // Only 2 of the 48 frames have passed. The loop callback still comes once for each of the
    // three passes, and the second Complete below finds an ended tween and calls nothing.
    tween.Complete();
    EXPECT_EQ(probe.Get(), 8);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    tween.Complete();
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, TweensAreKilledByTargetOrId) {
    Probe first;
    Probe second;
    Probe id;
    int completions = 0;
    const Action complete(kNoOwner, [&] { ++completions; });
    Tweens::Property(Ref<Probe>(&first), &Probe::Get, &Probe::Set, 1.F, 1).OnComplete(complete);
    Tweens::Property(Ref<Probe>(&first), &Probe::Get, &Probe::Set, 2.F, 1).SetDelay(0.5F);
    // The probe in the braces owns the callback and is no target, so this tween can be found by
    // its id but not through second.
    const Tween byId = Tweens::Value(0, 1, 1, {&second, &Probe::Set}).SetId(Ref<Probe>(&id));
    Frames(1);

    EXPECT_TRUE(Tweens::IsTweening(Ref<Probe>(&first)));
    EXPECT_FALSE(Tweens::IsTweening(Ref<Probe>(&second))) << "a value tween has no target";
    EXPECT_TRUE(Tweens::IsTweening(Ref<Probe>(&id)));
    // Both count, the one that still waits out its delay as well as the one that moves.
    EXPECT_EQ(Tweens::Kill(Ref<Probe>(&first)), 2);
    EXPECT_FALSE(Tweens::IsTweening(Ref<Probe>(&first)));
    EXPECT_EQ(Tweens::Kill(Ref<Probe>(&first)), 0);
    EXPECT_EQ(Tweens::Kill(Ref<Probe>(&id)), 1);
    EXPECT_FALSE(byId.IsActive());
    EXPECT_EQ(Tweens::Kill(nullptr), 0);

    const std::size_t seen = first.seen.size() + second.seen.size();
    Frames(20);
    EXPECT_EQ(first.seen.size() + second.seen.size(), seen);
    EXPECT_EQ(completions, 0) << "a killed tween does not complete";
}

TEST_F(TweensTest, AGoneTargetOrOwnerEndsItsTweens) {
    // Read beforehand so that only the difference counts, whatever other tests in the same process
    // have let escape.
    const int escapedBefore = EscapedExceptionCount();
    auto target = std::make_unique<Probe>();
    auto owner = std::make_unique<Probe>();
    std::vector<float> values;
    const Tween onTarget =
        Tweens::Property(Ref<Probe>(target.get()), &Probe::Get, &Probe::Set, 1.F, 1);
    const Tween ofOwner =
        Tweens::Value(0, 1, 1, {owner.get(), [&](float value) { values.push_back(value); }});
    Frames(2);
    // The tweens hold neither object alive. Each must notice the loss before its next call, which
    // is why no third value arrives and no exception escapes.
    target.reset();
    owner.reset();
    Frames(2);
    EXPECT_FALSE(onTarget.IsActive());
    EXPECT_FALSE(ofOwner.IsActive());
    EXPECT_EQ(values.size(), 2U);
    EXPECT_EQ(EscapedExceptionCount() - escapedBefore, 0);
}

TEST_F(TweensTest, ATweenStartedInACallbackMovesInTheNextFrame) {
    Probe first;
    Probe second;
    Tweens::Value(0, 1, 0.125F, {&first, &Probe::Set})
        .OnComplete({kNoOwner, [&] {
                         // Made during the second frame, in which first completes. It has to wait
                         // for the third, so second is still empty when that frame is over.
                         Tweens::Value(0, 1, 1, {&second, &Probe::Set});
                     }});
    Frames(2);
    EXPECT_EQ(first.seen.size(), 2U);
    EXPECT_TRUE(second.seen.empty());
    Frames(1);
    EXPECT_EQ(second.seen.size(), 1U);
}

TEST_F(TweensTest, ATweenKilledInACallbackDoesNotMoveAgain) {
    Probe killer;
    Probe victim;
    // Declared ahead of the killer so that its callback can refer to it; the tween itself is
    // assigned only afterwards. That order matters: the killer is made first and moves first, so
    // in frame 3 it ends the victim before the victim's turn.
    Tween doomed;
    Tweens::Value(0, 1, 1, {&killer, &Probe::Set}).OnUpdate({kNoOwner, [&] {
                                                                 if (killer.seen.size() == 3)
                                                                     doomed.Kill();
                                                             }});
    doomed = Tweens::Value(0, 1, 1, {&victim, &Probe::Set});
    Frames(5);
    EXPECT_EQ(victim.seen.size(), 2U) << "killed before its turn in the same step";
    EXPECT_FALSE(doomed.IsActive());
    EXPECT_EQ(killer.seen.size(), 5U);
}

TEST_F(TweensTest, ATweenMayKillOrCompleteItselfFromItsOwnCallback) {
    Probe killed;
    Probe completed;
    Tween self;
    // The callback comes after the value was set, so the kill takes effect with the third value
    // already recorded.
    self = Tweens::Value(0, 1, 1, {&killed, &Probe::Set}).OnUpdate({kNoOwner, [&] {
                                                                        if (killed.seen.size() == 3)
                                                                            self.Kill();
                                                                    }});
    int completions = 0;
    Tween finisher;
    // Completes in its first frame, from inside its own update. The single completion shows that
    // the step under way does not end it a second time.
    finisher = Tweens::Value(0, 8, 1, {&completed, &Probe::Set})
                   .OnUpdate({kNoOwner, [&] { finisher.Complete(); }})
                   .OnComplete({kNoOwner, [&] { ++completions; }});
    Frames(8);
    EXPECT_EQ(killed.seen.size(), 3U);
    EXPECT_EQ(completed.Get(), 8);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, AFailingTweenIsReportedAndEndedWhileTheOthersGoOn) {
    const int escapedBefore = EscapedExceptionCount();
    Probe probe;
    Tweens::Custom(
        nullptr, 1, [] { return 1.F; }, [](float) { throw std::runtime_error("broken"); });
    Tweens::Value(0, 1, 1, {&probe, &Probe::Set});
    Frames(3);
    // One escape in three frames: the tween was ended at its first failure and not tried again.
    // The probe's tween, made after it, still moved in that same frame.
    EXPECT_EQ(EscapedExceptionCount() - escapedBefore, 1);
    EXPECT_EQ(probe.seen.size(), 3U);
}

TEST_F(TweensTest, SettingsOfAnEndedTweenDoNothing) {
    // A handle to no tween. Its setters still return a handle, so a chain of settings needs no
    // check in between.
    const Tween none;
    EXPECT_FALSE(none.SetEase(Ease::Linear).SetLoops(3).OnComplete({kNoOwner, [] {}}).IsActive());
    none.Kill();
    none.Complete();
}

}  // namespace
}  // namespace plume
