#pragma once

#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "engine/core/service.h"
#include "engine/scene/routine.h"

namespace plume {

class Component;

/// One started routine: the coroutines that it runs, innermost last, and what it waits for.
class RoutineRun {
public:
    RoutineRun(Routine routine, const Component& owner);
    RoutineRun(const RoutineRun&) = delete;
    RoutineRun& operator=(const RoutineRun&) = delete;

    bool IsRunning() const { return !m_stopped; }
    /// Takes effect at the next wait; the coroutines go when the schedule lets the run go.
    void Stop() { m_stopped = true; }
    bool BelongsTo(const Component& component) const { return m_owner == &component; }

    /// Runs up to the next wait, if what it waits for has come about. `endOfFrame` tells which
    /// of the frame's two turns this is.
    void Advance(bool endOfFrame);
    /// Runs from the start up to the first wait.
    void Begin();

private:
    friend class Routine::promise_type;

    enum class Waiting { Nothing, NextFrame, EndOfFrame, Routine };

    void WaitFor(Wait wait);
    bool IsDue(bool endOfFrame) const;
    void Resume();

    std::vector<Routine> m_stack;
    const Component* m_owner;
    Lifeline m_ownerLife;
    Lifeline m_callbackLife;
    bool m_stopped = false;

    Waiting m_waiting = Waiting::Nothing;
    int m_frameOfWait = 0;
    double m_untilGameTime = 0;
    std::function<bool()> m_condition;
    RoutineHandle m_awaited;
};

/// The delayed calls and routines of all components, run once a frame after `Tick`, and the
/// routines that wait for the frame's end after drawing.
class Schedule final : public Service<Schedule> {
public:
    void AddCall(const Component& owner, float delaySeconds, float everySeconds, Action action);
    void CancelCalls(const Component& owner, const Action* action);
    bool IsCallPending(const Component& owner, const Action& action) const;

    std::shared_ptr<RoutineRun> AddRoutine(std::shared_ptr<RoutineRun> run);
    void StopRoutines(const Component& owner);

    /// The delayed calls that are due, then the routines.
    void RunDue();
    /// The routines that wait for the end of the frame.
    void RunEndOfFrame();

private:
    struct Call {
        const Component* owner;
        Lifeline ownerLife;
        Action action;
        double dueAt;
        /// Zero for a call that runs once.
        double every;
        bool repeats;
        int frameAdded;
        bool cancelled = false;
    };

    void AdvanceRoutines(bool endOfFrame);

    std::vector<Call> m_calls;
    std::vector<std::shared_ptr<RoutineRun>> m_routines;
    bool m_runningCalls = false;
};

}  // namespace plume
