/*
 * Turns a time into passes and callbacks. `AdvanceTo` waits out the delay, reads the start values
 * once, ends each pass the time has gone beyond through `FinishPass`, then plays the rest in the
 * current pass. Callbacks may end the tween, so `ended` is tested again before more is played.
 * `ValueTween` turns a place in a pass into eased progress for `Apply`.
 */
#include "engine/tween/tween_state.h"

#include <cmath>
#include <limits>

#include "engine/tween/tween.h"
#include "engine/tween/tween_service.h"

namespace plume {

namespace {

/// Marks a time line as being moved, so that a call to complete it from its own callbacks waits
/// until the move is over.
class AdvancingMark {
public:
    explicit AdvancingMark(bool& flag) : m_flag(flag) { m_flag = true; }
    AdvancingMark(const AdvancingMark&) = delete;
    AdvancingMark& operator=(const AdvancingMark&) = delete;
    ~AdvancingMark() { m_flag = false; }

private:
    bool& m_flag;
};

}  // namespace

void TweenState::AdvanceTo(double time) {
    if (ended || complete) return;
    // A callback that moves its own tween again has no effect, so passes are not counted twice.
    if (m_advancing) return;
    {
        const AdvancingMark mark(m_advancing);
        elapsed = time;
        if (elapsed < delay) return;
        if (!Holds()) {
            ended = true;
            return;
        }
        if (!begun) {
            begun = true;
            const double distance = Begin();
            // Until here `duration` holds a speed: a distance of 10 at 5 units a second becomes 2
            // seconds.
            if (speedBased) duration = duration > 0 ? distance / duration : 0;
        }
        if (!startAnnounced) {
            startAnnounced = true;
            onStart();
            if (ended) return;
        }

        const double run = elapsed - delay;
        if (duration <= 0) {
            // Passes without length: all at once, or one a step for ever.
            const std::int64_t last = IsEndless() ? passesDone + 1 : loops;
            while (passesDone < last) {
                if (!FinishPass()) return;
            }
        } else {
            // With a delay of 1 and passes of 2 seconds, time 6 gives a run of 5: two passes end,
            // and the third plays at 1 second.
            const double finished = std::floor(run / duration);
            while (static_cast<double>(passesDone) < finished) {
                if (!FinishPass()) return;
            }
            Play(passesDone, run - static_cast<double>(passesDone) * duration);
            if (ended) return;
        }
        onUpdate();
    }
    // Stands outside the mark's scope, since `AdvanceTo` refuses to run while `m_advancing` is
    // set.
    if (m_completeRequested && !ended && !complete) {
        m_completeRequested = false;
        CompleteNow();
    }
}

bool TweenState::FinishPass() {
    Play(passesDone, duration);
    if (ended) return false;
    ++passesDone;
    onLoop();
    if (ended) return false;
    if (!IsEndless() && passesDone >= loops) {
        onUpdate();
        if (!ended) Finish();
        return false;
    }
    StartPass(passesDone);
    return !ended;
}

void TweenState::Finish() {
    complete = true;
    // One in a sequence is not ended, so that `Rewind` can let it play again.
    if (!parent) ended = true;
    onComplete();
}

void TweenState::CompleteNow() {
    if (ended || complete) return;
    if (IsEndless()) {
        ended = true;
        return;
    }
    if (m_advancing) {
        m_completeRequested = true;
        return;
    }
    // Infinity is past any delay and any number of passes; the walk stops when `FinishPass`
    // reports the last one.
    AdvanceTo(std::numeric_limits<double>::infinity());
}

// `begun` and `startAnnounced` stay set, so a replay neither reads the start values again nor
// repeats `onStart`.
void TweenState::Rewind() {
    elapsed = 0;
    passesDone = 0;
    complete = false;
}

void ValueTween::Play(std::int64_t pass, double passTime) {
    // A target may go in a callback of the same step.
    if (!Holds()) {
        ended = true;
        return;
    }
    const double fraction = duration > 0 ? passTime / duration : 1;
    Apply(Progress(pass, static_cast<float>(fraction)));
}

void ValueTween::Rewind() {
    if (begun && !ended && Holds()) Apply(Progress(0, 0));
    TweenState::Rewind();
}

// In a yoyo, pass 1 at fraction 0.25 evaluates the ease at 0.75. In an incremental loop, pass 2
// with an eased 0.5 gives 2.5.
float ValueTween::Progress(std::int64_t pass, float fraction) const {
    switch (loopKind) {
        case LoopKind::Restart:
            break;
        case LoopKind::Yoyo:
            // The way back mirrors the way out.
            if (pass % 2 == 1) return Evaluate(ease, 1 - fraction);
            break;
        case LoopKind::Incremental:
            return static_cast<float>(pass) + Evaluate(ease, fraction);
    }
    return Evaluate(ease, fraction);
}

Tween StartTween(std::shared_ptr<TweenState> state, Ref<const Object> target, float seconds) {
    // Kept apart from the reference, so that `Holds` can tell a target that has gone from one
    // never given. It must be read before the move below.
    state->hasTarget = static_cast<bool>(target);
    state->target = std::move(target);
    state->duration = seconds > 0 ? seconds : 0;
    Tween handle(state);
    TweenService::Instance().Add(std::move(state));
    return handle;
}

}  // namespace plume
