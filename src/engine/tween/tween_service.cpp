/*
 * Steps the tweens that stand alone: each `Animate` moves new ones from `m_added` to `m_running`,
 * advances those by the frame's delta and drops the ones that are over. `Kill` and `IsTweening`
 * share one walk over both lists, and killing only sets `ended`, so the list entry stays until a
 * later step clears it out.
 */
#include "engine/tween/tween_service.h"

#include <algorithm>

#include "engine/core/failure.h"
#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

namespace plume {

namespace {

bool IsOver(const std::shared_ptr<TweenState>& tween) {
    // One that has joined a sequence moves with it from then on.
    return tween->ended || tween->parent;
}

}  // namespace

void TweenService::Add(std::shared_ptr<TweenState> tween) {
    m_added.push_back(std::move(tween));
}

template <class Visit>
void TweenService::ForEachLiving(const Object& targetOrId, Visit&& visit) const {
    for (const auto* list : {&m_running, &m_added}) {
        for (const std::shared_ptr<TweenState>& tween : *list) {
            if (IsOver(tween) || !tween->Holds()) continue;
            if (tween->target.Get() == &targetOrId || tween->id.Get() == &targetOrId) {
                visit(*tween);
            }
        }
    }
}

int TweenService::Kill(const Object& targetOrId) {
    int count = 0;
    ForEachLiving(targetOrId, [&](TweenState& tween) {
        tween.ended = true;
        ++count;
    });
    return count;
}

bool TweenService::IsTweening(const Object& targetOrId) const {
    bool found = false;
    ForEachLiving(targetOrId, [&](TweenState&) { found = true; });
    return found;
}

void TweenService::Animate() {
    const double delta = Time::DeltaTime();
    for (std::shared_ptr<TweenState>& tween : m_added) {
        if (!IsOver(tween)) m_running.push_back(std::move(tween));
    }
    m_added.clear();

    // What the callbacks make goes to `m_added`, so this list stays as it is during the walk.
    const std::size_t count = m_running.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *m_running[i];
        // A callback of an earlier tween in this walk may have killed this one or put it in a
        // sequence.
        if (IsOver(m_running[i])) continue;
        if (!tween.Holds()) {
            tween.ended = true;
            continue;
        }
        try {
            tween.AdvanceTo(tween.elapsed + delta);
        } catch (...) {
            // An exception ends only the tween it came from; the rest still move in this step.
            tween.ended = true;
            ReportEscapedException("a tween");
        }
    }
    // Erased only after the walk, so that the indices hold and no tween is dropped from the list
    // while its own callback runs.
    std::erase_if(m_running, IsOver);
}

}  // namespace plume
