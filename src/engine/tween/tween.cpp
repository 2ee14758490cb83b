/*
 * Puts the calls made on handles into effect on the shared tween state. A handle holds a weak
 * pointer, so its calls go through State, which gives null once the tween has gone or ended, and
 * the call then does nothing. Setting the ease, delay, loops or speed also passes Unsequenced;
 * filling a sequence passes Fillable for the sequence and Joinable for a tween it takes in.
 */
#include "engine/tween/tween.h"

#include "engine/core/failure.h"
#include "engine/tween/sequence_state.h"
#include "engine/tween/tween_state.h"

namespace plume {

namespace {

/// The state of a tween whose settings are about to change.
std::shared_ptr<TweenState> Unsequenced(std::shared_ptr<TweenState> state) {
    if (state) {
        // A sequence measures a tween's length once, when it is added, so a delay or loop count
        // set later would not reach the time line.
        Expect(!state->parent,
               "a tween's ease, delay and loops are set before it joins a sequence");
    }
    return state;
}

}  // namespace

std::shared_ptr<TweenState> Tween::State() const {
    std::shared_ptr<TweenState> state = m_state.lock();
    return state && !state->ended ? state : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = Unsequenced(State())) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // A NaN is not above 0, so it becomes 0 as a negative delay does.
    if (const auto state = Unsequenced(State())) state->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int count, LoopKind kind) const {
    if (const auto state = Unsequenced(State())) {
        Expect(!state->IsSequence() || kind == LoopKind::Restart,
               "a sequence loops only by starting again");
        // As many passes as asked, and at least one.
        state->loops = count < 0 ? kLoopForever : std::max(count, 1);
        state->loopKind = kind;
    }
    return *this;
}

Tween Tween::SetSpeedBased() const {
    if (const auto state = Unsequenced(State())) {
        Expect(!state->IsSequence(), "a sequence has no speed");
        Expect(!state->begun, "a tween is made speed-based before it moves");
        state->speedBased = true;
    }
    return *this;
}

Tween Tween::SetId(Ref<const Object> id) const {
    // Unlike the ease or loops, the id and the callbacks may be set inside a sequence, as they do
    // not alter its length.
    if (const auto state = State()) state->id = std::move(id);
    return *this;
}

Tween Tween::OnStart(Action action) const {
    if (const auto state = State()) state->onStart = std::move(action);
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (const auto state = State()) state->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnLoop(Action action) const {
    if (const auto state = State()) state->onLoop = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (const auto state = State()) state->onComplete = std::move(action);
    return *this;
}

bool Tween::IsActive() const {
    return State() != nullptr;
}

void Tween::Kill() const {
    // A tween inside a sequence is left alone here. For one that stands alone only the flag is
    // set, so onComplete is not called from here.
    if (const auto state = State(); state && !state->parent) state->ended = true;
}

void Tween::Complete() const {
    if (const auto state = State(); state && !state->parent) state->CompleteNow();
}

namespace {

/// The sequence behind a handle, ready to take more; null if it has ended.
SequenceState* Fillable(const std::shared_ptr<TweenState>& state) {
    if (!state) return nullptr;
    Expect(state->IsSequence(), "a sequence handle holds a sequence");
    // Entries are put in order in Begin, so one added later could land out of order; and an outer
    // sequence has already measured this one when it joined.
    Expect(!state->begun && !state->parent,
           "a sequence is filled before it moves and before it joins another");
    return static_cast<SequenceState*>(state.get());
}

/// The tween, ready to join a sequence; null if it has ended.
std::shared_ptr<TweenState> Joinable(std::shared_ptr<TweenState> state,
                                     const SequenceState& sequence) {
    if (!state) return nullptr;
    Expect(state.get() != &sequence, "a sequence does not hold itself");
    // With one parent at most, and no filling after joining, sequences cannot come to hold each
    // other in a ring.
    Expect(!state->parent && !state->begun && state->elapsed == 0,
           "a tween joins a sequence before it moves, and only one");
    Expect(!state->IsEndless(), "a tween in a sequence ends");
    Expect(!state->speedBased, "a tween in a sequence has a length in seconds");
    return state;
}

}  // namespace

Sequence Sequence::Append(const Tween& tween) const {
    if (SequenceState* sequence = Fillable(State())) {
        if (auto added = Joinable(tween.State(), *sequence)) {
            sequence->Add(sequence->End(), std::move(added), true);
        }
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceState* sequence = Fillable(State())) sequence->AddInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    if (SequenceState* sequence = Fillable(State())) {
        sequence->AddCallback(sequence->End(), std::move(action));
    }
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (SequenceState* sequence = Fillable(State())) {
        if (auto added = Joinable(tween.State(), *sequence)) {
            // With A of 2 seconds appended at 0, joining B of 3 starts B at 0 too and moves the
            // end to 3, where the next Append goes.
            sequence->Add(sequence->LastStart(), std::move(added), false);
        }
    }
    return *this;
}

Sequence Sequence::Insert(float seconds, const Tween& tween) const {
    if (SequenceState* sequence = Fillable(State())) {
        if (auto added = Joinable(tween.State(), *sequence)) {
            // Not counted as appended, so a later Join still goes by the last Append or interval.
            // A negative time becomes 0.
            sequence->Add(std::max(seconds, 0.0F), std::move(added), false);
        }
    }
    return *this;
}

Sequence Sequence::InsertCallback(float seconds, Action action) const {
    if (SequenceState* sequence = Fillable(State())) {
        // A callback beyond the end lengthens the sequence: put at 5 seconds into one of 2, it
        // makes the next Append start at 5.
        sequence->AddCallback(std::max(seconds, 0.0F), std::move(action));
    }
    return *this;
}

}  // namespace plume
