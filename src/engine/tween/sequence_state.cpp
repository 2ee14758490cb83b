/*
 * Lays tweens and callbacks on one time line: adding stretches the end, Begin sorts the entries,
 * Play drives them and StartPass readies them for another pass.
 */
#include "engine/tween/sequence_state.h"

#include <algorithm>

namespace plume {

void SequenceState::Add(double at, std::shared_ptr<TweenState> tween, bool appended) {
    if (appended) m_lastStart = at;
    tween->parent = this;
    Lengthen(at + tween->Length());
    m_entries.push_back({at, std::move(tween), {}, false});
}

void SequenceState::AddCallback(double at, Action action) {
    Lengthen(at);
    m_entries.push_back({at, nullptr, std::move(action), false});
}

void SequenceState::AddInterval(double seconds) {
    // A Join after an interval starts with the gap, not after it.
    m_lastStart = m_end;
    Lengthen(m_end + std::max(seconds, 0.0));
}

void SequenceState::Lengthen(double end) {
    // The end never moves back: a short tween inserted early leaves it alone.
    m_end = std::max(m_end, end);
    duration = m_end;
}

double SequenceState::Begin() {
    // Among what starts at one time, what was added first goes first.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.at < b.at; });
    return m_end;
}

void SequenceState::Play(std::int64_t /*pass*/, double passTime) {
    for (Entry& entry : m_entries) {
        // The entries are sorted, so the first later one ends the walk.
        if (entry.at > passTime) break;
        if (entry.tween) {
            entry.tween->AdvanceTo(passTime - entry.at);
        } else if (!entry.called) {
            // Marked before the call, so that a callback that leads back here does not run twice.
            entry.called = true;
            entry.callback();
        }
        // What just ran may have ended the sequence.
        if (ended) return;
    }
}

void SequenceState::StartPass(std::int64_t /*pass*/) {
    // Backwards, so that of two tweens of one value the earlier sets it last.
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
        if (entry->tween) {
            entry->tween->Rewind();
        } else {
            entry->called = false;
        }
    }
}

void SequenceState::Rewind() {
    StartPass(0);
    TweenState::Rewind();
}

}  // namespace plume
