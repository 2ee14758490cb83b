/*
 * Holds the delayed calls and routines and gives them their turns. RunDue makes the calls that are
 * due and then advances the routines; RunEndOfFrame gives the routines their second turn.
 * Cancelling and stopping only set a flag, and the lists are swept after the walk, so that an
 * action or routine may add or cancel while one is under way.
 */
#include "engine/scene/schedule.h"

#include <algorithm>

#include "engine/core/failure.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace plume {

void Schedule::AddCall(const Component& owner, float delaySeconds, float everySeconds,
                       Action action) {
    // A negative interval makes a call that runs once; zero makes one that repeats every frame. A
    // negative delay counts as none.
    m_calls.push_back({&owner, owner.Life(), std::move(action),
                       Time::GameTime() + static_cast<double>(std::max(delaySeconds, 0.0F)),
                       static_cast<double>(std::max(everySeconds, 0.0F)), everySeconds >= 0,
                       Time::FrameCount()});
}

void Schedule::CancelCalls(const Component& owner, const Action* action) {
    for (Call& call : m_calls) {
        // The lifeline is tested too, as a new component may have the address of one that is gone.
        if (call.owner == &owner && call.ownerLife.Holds() && (!action || call.action == *action)) {
            call.cancelled = true;
        }
    }
}

bool Schedule::IsCallPending(const Component& owner, const Action& action) const {
    return std::any_of(m_calls.begin(), m_calls.end(), [&](const Call& call) {
        return call.owner == &owner && call.ownerLife.Holds() && !call.cancelled &&
               call.action == action;
    });
}

std::shared_ptr<RoutineRun> Schedule::AddRoutine(std::shared_ptr<RoutineRun> run) {
    // Listed before it begins, so that StopRoutines can find it even during its first stretch.
    m_routines.push_back(run);
    run->Begin();
    return run;
}

void Schedule::StopRoutines(const Component& owner) {
    for (const auto& run : m_routines) {
        if (run->BelongsTo(owner)) run->Stop();
    }
}

void Schedule::RunDue() {
    const double now = Time::GameTime();
    const int frame = Time::FrameCount();
    // Calls added while these run are looked at from the next frame on.
    const std::size_t count = m_calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        Call& call = m_calls[i];
        if (call.cancelled || call.frameAdded >= frame || call.dueAt > now) continue;
        if (!call.ownerLife.Holds()) {
            call.cancelled = true;
            continue;
        }
        if (call.repeats) {
            // Steps from the due time, not from now: due at 1.0 with an interval of 0.1 and run at
            // 1.35, it is next due at 1.1, and so runs again in the next frame.
            call.dueAt += call.every;
        } else {
            // Marked before the call, so that the action no longer finds itself pending.
            call.cancelled = true;
        }
        // The list may grow during the call, so the call is copied out first.
        const Action action = call.action;
        try {
            action();
        } catch (...) {
            ReportEscapedException("a delayed call");
        }
    }
    std::erase_if(m_calls, [](const Call& call) { return call.cancelled; });
    AdvanceRoutines(false);
}

void Schedule::RunEndOfFrame() {
    AdvanceRoutines(true);
}

void Schedule::AdvanceRoutines(bool endOfFrame) {
    const std::size_t count = m_routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Held here, as the run may stop the last handle of itself.
        const std::shared_ptr<RoutineRun> run = m_routines[i];
        run->Advance(endOfFrame);
    }
    std::erase_if(m_routines, [](const auto& run) { return !run->IsRunning(); });
}

}  // namespace plume
