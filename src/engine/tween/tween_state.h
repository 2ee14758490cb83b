#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_kind.h"

namespace plume {

class Tween;

/// What a `Tween` handle refers to: the time line of one animation, its settings and callbacks.
/// The tween service owns the tweens that stand alone, and a sequence those in it.
///
/// A time line is a delay, then passes of `duration` seconds each. `AdvanceTo` moves it to a time
/// from its start; it does nothing once the tween is complete or ended.
struct TweenState {
    TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;
    virtual ~TweenState() = default;

    virtual bool IsSequence() const { return false; }

    bool IsEndless() const { return loops == kLoopForever; }
    /// Seconds from the start to the end, the delay included. Known for a speed-based tween only
    /// once it has begun.
    double Length() const { return delay + duration * loops; }

    /// Whether it may go on: its target, if it has one, is there.
    virtual bool Holds() const { return !hasTarget || static_cast<bool>(target); }

    /// Moves it to `time` seconds after its start, calling back on the way.
    void AdvanceTo(double time);
    /// Runs it to its end at once.
    void CompleteNow();
    /// Back to the start of its first pass, for the sequence around it that loops.
    virtual void Rewind();

    // Set before it moves.

    Ref<const Object> target;
    bool hasTarget = false;
    Ref<const Object> id;
    Ease ease = kDefaultEase;
    double delay = 0;
    /// Seconds a pass; for a speed-based tween, units a second until it begins.
    double duration = 0;
    /// At least 1, or `kLoopForever`.
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool speedBased = false;
    Action onStart;
    Action onUpdate;
    Action onLoop;
    Action onComplete;

    // Where it is.

    /// The sequence that holds it; null for a tween that stands alone.
    TweenState* parent = nullptr;
    double elapsed = 0;
    std::int64_t passesDone = 0;
    /// Its start values have been read.
    bool begun = false;
    bool startAnnounced = false;
    /// It has reached its end. In a sequence it stays there until the sequence starts a new pass.
    bool complete = false;
    /// It is over: complete on its own, killed, or left by its target. Only a tween that stands
    /// alone is killed; one in a sequence ends only with its target.
    bool ended = false;

protected:
    /// Reads the start values, and tells the distance to cover.
    virtual double Begin() = 0;
    /// Shows pass `pass` at `passTime` seconds into it.
    virtual void Play(std::int64_t pass, double passTime) = 0;
    /// Makes ready for pass `pass`, after the one before has ended.
    virtual void StartPass(std::int64_t /*pass*/) {}

private:
    /// Ends pass `passesDone`. False when nothing more is to be done in this step.
    bool FinishPass();
    void Finish();

    bool m_advancing = false;
    bool m_completeRequested = false;
};

/// A tween of one value: it hands the eased progress of each pass to `Apply`, which shows it.
/// Progress runs from 0 to 1 in a pass, backwards in the second pass of a yoyo, and on from
/// the pass's number in an incremental loop.
class ValueTween : public TweenState {
protected:
    virtual void Apply(float progress) = 0;

    void Play(std::int64_t pass, double passTime) final;
    void Rewind() final;

private:
    float Progress(std::int64_t pass, float fraction) const;
};

/// Sets up a new tween and gives it to the tween service, which plays it from its next step.
Tween StartTween(std::shared_ptr<TweenState> state, Ref<const Object> target, float seconds);

}  // namespace plume
