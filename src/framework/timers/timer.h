#pragma once

#include <atomic>

#include "engine/core/delegate.h"

namespace plume {

/// One timer of `CTimerManager`: a period in milliseconds, how often it fires, and the handler
/// that it calls with its sequence number. Times are whole milliseconds. `Update` runs on the main
/// thread; the other operations may come from any thread meanwhile.
class CTimer {
public:
    using OnTimeUpHandler = Delegate<void(int timerSequence)>;

    /// A `loop` of 0 becomes -1: without end, as any negative count.
    CTimer(int time, int loop, OnTimeUpHandler timeUpHandler, int sequence);

    /// Adds the time and fires once the period is reached. Time beyond the period is dropped.
    /// The pass after the last firing marks the timer finished. An exception from the handler
    /// is logged, and the firing still counts.
    void Update(int deltaTime);

    /// Milliseconds until the next firing.
    int GetLeftTime() const { return m_totalTime - m_currentTime; }
    /// Milliseconds since the last firing or reset.
    int CurrentTime() const { return m_currentTime; }
    int TotalTime() const { return m_totalTime; }
    int Sequence() const { return m_sequence; }

    /// A finished timer never fires again, and leaves its list in the next pass.
    void Finish() { m_isFinished = true; }
    bool IsFinished() const { return m_isFinished; }

    /// A paused timer keeps its time.
    void Pause() { m_isRunning = false; }
    void Resume() { m_isRunning = true; }
    bool IsRunning() const { return m_isRunning; }

    void Reset() { m_currentTime = 0; }
    /// A new period starts the time again; the same period changes nothing.
    void ResetTotalTime(int totalTime);

    bool IsSequenceMatched(int sequence) const { return m_sequence == sequence; }
    /// Handlers of the same target and method are equal.
    bool IsDelegateMatched(const OnTimeUpHandler& handler) const {
        return m_timeUpHandler == handler;
    }

private:
    const OnTimeUpHandler m_timeUpHandler;
    /// Only `Update` changes it.
    int m_loop;
    std::atomic<int> m_totalTime;
    std::atomic<int> m_currentTime = 0;
    std::atomic<bool> m_isFinished = false;
    std::atomic<bool> m_isRunning = true;
    const int m_sequence;
};

}  // namespace plume
