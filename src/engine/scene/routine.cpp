/*
 * Runs coroutines that are spread over frames. A co_await inside one lands in await_transform,
 * which notes on the RoutineRun what is waited for and then suspends; control falls back into
 * Resume, which reads that note and either goes on or returns to its caller. Begin makes the first
 * Resume, and Advance repeats it whenever IsDue agrees. Nested routines sit on one stack, and the
 * last of them is the one resumed.
 */
#include "engine/scene/routine.h"

#include "engine/core/failure.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/schedule.h"

namespace plume {

Wait Wait::Seconds(float seconds) {
    Wait wait(Kind::NextFrame);
    // The deadline is fixed when the Wait is made, not when it is awaited: at game time 10,
    // Seconds(2) gives 12.
    wait.m_untilGameTime = Time::GameTime() + static_cast<double>(seconds);
    return wait;
}

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait(Kind::NextFrame);
    wait.m_condition = std::move(condition);
    return wait;
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineRun> run = m_run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<RoutineRun> run = m_run.lock()) run->Stop();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    m_run->WaitFor(std::move(wait));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    RoutineRun& run = *m_run;
    run.m_waiting = RoutineRun::Waiting::Routine;
    run.m_awaited = other;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    RoutineRun& run = *m_run;
    // The inner routine runs at once, inside this one.
    run.m_waiting = RoutineRun::Waiting::Nothing;
    inner.m_coroutine.promise().m_run = &run;
    run.m_stack.push_back(std::move(inner));
    return {};
}

RoutineRun::RoutineRun(Routine routine, const Component& owner)
    : m_owner(&owner), m_ownerLife(owner.Life()), m_callbackLife(owner.CallbackLife()) {
    // await_transform writes through this pointer, so it must be set before the first resume.
    routine.m_coroutine.promise().m_run = this;
    m_stack.push_back(std::move(routine));
}

void RoutineRun::WaitFor(Wait wait) {
    // Each field of the wait is set anew, so that an old deadline or condition cannot hold up this
    // one.
    m_waiting = wait.m_kind == Wait::Kind::EndOfFrame ? Waiting::EndOfFrame : Waiting::NextFrame;
    m_frameOfWait = Time::FrameCount();
    m_untilGameTime = wait.m_untilGameTime;
    m_condition = std::move(wait.m_condition);
}

void RoutineRun::Begin() {
    Resume();
}

bool RoutineRun::IsDue(bool endOfFrame) const {
    switch (m_waiting) {
        case Waiting::Nothing:
            return !endOfFrame;
        case Waiting::EndOfFrame:
            return endOfFrame;
        case Waiting::Routine:
            return !endOfFrame && !m_awaited.IsRunning();
        case Waiting::NextFrame:
            return !endOfFrame && Time::FrameCount() > m_frameOfWait &&
                   Time::GameTime() >= m_untilGameTime && (!m_condition || m_condition());
    }
    return false;
}

void RoutineRun::Advance(bool endOfFrame) {
    if (m_stopped) return;
    if (!m_ownerLife.Holds() || !m_callbackLife.Holds()) {
        m_stopped = true;
        return;
    }
    if (IsDue(endOfFrame)) Resume();
}

void RoutineRun::Resume() {
    while (!m_stopped && !m_stack.empty()) {
        const std::size_t depth = m_stack.size();
        // The handle is copied: the stack may grow while the coroutine runs.
        const auto coroutine = m_stack.back().m_coroutine;
        m_waiting = Waiting::Nothing;
        coroutine.resume();

        // The final suspend keeps a finished frame alive, so its promise can still be read. A
        // failure ends the whole stack; the routine around it gets no chance to catch.
        if (const std::exception_ptr failure = coroutine.promise().m_exception) {
            m_stopped = true;
            try {
                std::rethrow_exception(failure);
            } catch (...) {
                ReportEscapedException("a routine");
            }
            return;
        }
        if (coroutine.done()) {
            m_stack.pop_back();
            // The routine around it goes on at once.
            continue;
        }
        // Growth means that an inner routine was awaited: depth 1 became 2, and the loop starts
        // the new one now.
        if (m_stack.size() > depth) continue;
        if (m_waiting == Waiting::Routine && IsDue(false)) continue;
        return;
    }
    m_stopped = true;
}

}  // namespace plume
