/*
 * Builds sequences out of tweens, calls and pauses, steps them frame by frame and checks what the
 * probes were set to and when the calls came. Frames moves the clock by 1/16 s a frame unless told
 * otherwise, so a time in seconds times 16 is the frame it falls on, and such times are exact in
 * binary. What goes into a sequence has to be added before its first frame; after that it refuses
 * more.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "tween_test_support.h"

namespace plume {
namespace {

using tween_tests::Probe;
using tween_tests::TweenTest;

using ::testing::ElementsAre;
using ::testing::Pair;

using SequenceTest = TweenTest;

// Linear progress lets the expected values be worked out by hand: from 0 to 1 in 0.5 s, a probe
// stands at 0.75 after 0.375 s. The start value is not passed, as the tween reads it through Get
// when it begins.
Tween Linear(Probe& probe, float to, float seconds) {
    return Tweens::Property(Ref<Probe>(&probe), &Probe::Get, &Probe::Set, to, seconds)
        .SetEase(Ease::Linear);
}

TEST_F(SequenceTest, PlacesTweensAndCallbacksOnOneTimeLine) {
    Probe a;
    Probe b;
    Probe c;
    Probe d;
    std::vector<std::pair<std::string, double>> calls;
    const auto note = [&](std::string name) {
        // The name is captured by value because the parameter is gone by the time the call runs.
        return Action(kNoOwner, [&calls, name] { calls.emplace_back(name, Time::GameTime()); });
    };
    // a: 0 to 0.5; then a call; a pause to 0.75; b: 0.75 to 1; c with b, moving after a delay
    // from 0.875 to 1.375; d: 0.125 to 0.375; another call at 0.25.
    const Sequence sequence = Tweens::MakeSequence(nullptr)
                                  .Append(Linear(a, 1, 0.5F))
                                  .AppendCallback(note("after a"))
                                  .AppendInterval(0.25F)
                                  .Append(Linear(b, 1, 0.25F))
                                  .Join(Linear(c, 1, 0.5F).SetDelay(0.125F))
                                  .Insert(0.125F, Linear(d, 1, 0.25F))
                                  .InsertCallback(0.25F, note("inserted"));
    sequence.OnComplete(note("complete"));

    Frames(6);  // 0.375
    EXPECT_FLOAT_EQ(a.Get(), 0.75F);
    EXPECT_EQ(d.Get(), 1);
    EXPECT_TRUE(b.seen.empty());
    Frames(8);  // 0.875
    EXPECT_EQ(a.Get(), 1);
    EXPECT_FLOAT_EQ(b.Get(), 0.5F);
    EXPECT_FLOAT_EQ(c.Get(), 0) << "its delay has just ended";
    Frames(8);  // 1.375
    EXPECT_EQ(b.Get(), 1);
    EXPECT_EQ(c.Get(), 1);
    EXPECT_THAT(calls,
                ElementsAre(Pair("inserted", 0.25), Pair("after a", 0.5), Pair("complete", 1.375)));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ALoopStartsAgainFromTheValuesThatItsTweensBeganWith) {
    Probe y(-108);
    Probe width(1);
    int mids = 0;
    int passes = 0;
    // A hop: up, a call at the top, down, with a squeeze that starts halfway down.
    const Sequence hop = Tweens::MakeSequence(nullptr)
                             .AppendInterval(0.25F)
                             .Append(Linear(y, -52, 0.25F))
                             .AppendCallback({kNoOwner, [&] { ++mids; }})
                             .Append(Linear(y, -100, 0.25F))
                             .Join(Linear(width, 0.5F, 0.125F).SetDelay(0.125F));
    hop.SetLoops(kLoopForever).OnLoop({kNoOwner, [&] { ++passes; }});
    // Frame 11 is 0.6875 s into the pass: y has gone three quarters of the way from -52 to -100,
    // and width, which moves only from 0.625 s, half of its own way.
    Frames(11);
    EXPECT_FLOAT_EQ(y.Get(), -88);
    EXPECT_FLOAT_EQ(width.Get(), 0.75F);
    Frames(1);  // the end of a pass of 0.75 s
    EXPECT_EQ(passes, 1);
    // The end of a pass already counts as the start of the next one, so this frame shows -108 and
    // not the -100 that the last tween leads to.
    EXPECT_EQ(y.Get(), -108) << "back where the first tween began";
    EXPECT_EQ(width.Get(), 1);
    Frames(6);
    EXPECT_FLOAT_EQ(y.Get(), -80);
    // That makes 47 frames: three passes of 12 and 11 frames of the fourth. The call at 0.5 s came
    // in frames 8, 20, 32 and 44.
    Frames(12 * 2 + 5);
    EXPECT_EQ(mids, 4);
    EXPECT_EQ(passes, 3);

    // Its own callback may end it.
    hop.OnLoop({kNoOwner, [&] { hop.Kill(); }});
    // The first of these frames ends the fourth pass, and the callback kills the sequence there;
    // the rest must change nothing.
    Frames(12);
    EXPECT_FALSE(hop.IsActive());
    const float left = y.Get();
    Frames(12);
    EXPECT_EQ(y.Get(), left);
}

TEST_F(SequenceTest, ATweenWhoseTargetGoesIsSkippedAndTheRestGoesOn) {
    auto gone = std::make_unique<Probe>();
    Probe kept;
    bool completed = false;
    const Sequence nested = Tweens::MakeSequence(nullptr).Append(Linear(kept, 2, 0.25F));
    Tweens::MakeSequence(nullptr)
        .Append(Linear(*gone, 1, 0.25F))
        .Append(Linear(kept, 1, 0.25F))
        .Append(nested)
        .OnComplete({kNoOwner, [&] { completed = true; }});
    Frames(2);
    // The first tween is halfway through here. The three parts last 0.75 s together, 12 frames, so
    // the 16 frames of this test are enough for the nested sequence to bring kept to 2.
    gone.reset();
    Frames(14);
    EXPECT_TRUE(completed);
    EXPECT_EQ(kept.Get(), 2);
}

TEST_F(SequenceTest, KillingASequenceByItsTargetStopsWhatItHolds) {
    Probe owner;
    Probe moved;
    Tweens::MakeSequence(Ref<Probe>(&owner)).Append(Linear(moved, 1, 1));
    Frames(2);
    EXPECT_TRUE(Tweens::IsTweening(Ref<Probe>(&owner)));
    EXPECT_FALSE(Tweens::IsTweening(Ref<Probe>(&moved)))
        << "a tween inside is found by its sequence";
    // The count is 1 because the sequence is counted and the tween inside it is not.
    EXPECT_EQ(Tweens::Kill(Ref<Probe>(&owner)), 1);
    Frames(2);
    EXPECT_EQ(moved.seen.size(), 2U);
}

TEST_F(SequenceTest, WhatASequenceTakesIsChecked) {
    Probe probe;
    const Tween moving = Linear(probe, 1, 1);
    Frames(1);
    // Made after the frame that set moving going, so the tweens from here on have not begun and
    // each is refused for its own reason alone.
    const Tween endless = Linear(probe, 1, 1).SetLoops(kLoopForever);
    const Tween speedy = Linear(probe, 1, 1).SetSpeedBased();
    const Tween fresh = Linear(probe, 1, 1);
    const Sequence sequence = Tweens::MakeSequence(nullptr).Append(fresh);

    EXPECT_THROW(sequence.Append(moving), ContractError);
    EXPECT_THROW(sequence.Append(endless), ContractError);
    EXPECT_THROW(sequence.Append(speedy), ContractError);
    EXPECT_THROW(sequence.Append(fresh), ContractError) << "a tween is in one sequence";
    EXPECT_THROW(sequence.Append(sequence), ContractError);
    EXPECT_THROW(fresh.SetEase(Ease::InQuad), ContractError);
    EXPECT_THROW(sequence.SetLoops(2, LoopKind::Yoyo), ContractError);
    fresh.Kill();
    EXPECT_TRUE(fresh.IsActive()) << "it ends only with its sequence";

    Frames(1);
    EXPECT_THROW(sequence.AppendInterval(1), ContractError) << "it has begun";
}

}  // namespace
}  // namespace plume
