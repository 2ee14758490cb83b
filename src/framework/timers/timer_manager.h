#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/timers/timer.h"

namespace plume {

/// The game's millisecond timers, advanced once a frame by the framework component. Handlers
/// run on the main thread, inside `Update`, but outside the manager's lock: every other operation
/// may be called from any thread without waiting for a handler, and from a handler, which may
/// add and remove timers, its own included.
///
///     m_tick = CTimerManager::Instance()->AddTimer(1000, 0, {this, &Countdown::Tick});
///
/// A timer fires in the first pass in which its time reaches its period: a 1000 ms timer at
/// 16 ms a frame fires in the 63rd pass. A pass allocates nothing.
class CTimerManager final : public CSingleton<CTimerManager> {
public:
    static constexpr std::string_view kTypeName = "CTimerManager";

    enum class enTimerType { Normal, FrameSync };

    /// The frame time in whole milliseconds: multiplied as a 32-bit float, then truncated.
    static int FrameMilliseconds(float seconds);

    /// Advances the normal timers by the engine's last frame time.
    void Update();
    /// Advances the normal timers by a frame of so many seconds.
    void Update(float frameSeconds);
    /// Advances the frame-synchronised timers, which nothing else advances.
    void UpdateLogic(int delta);

    /// A timer of a period of `time` milliseconds that fires `loop` times; 0 or less repeats
    /// until it is removed. Answers its sequence number: 1 for the first timer of the run, then
    /// one more for each.
    int AddTimer(int time, int loop, CTimer::OnTimeUpHandler handler, bool useFrameSync = false);

    /// Marks the timer finished; it leaves its list in the next pass that reaches it.
    void RemoveTimer(int sequence);
    /// Removes the timer unless `sequence` is 0, and then sets it to 0.
    void RemoveTimerSafely(int& sequence);
    /// Marks every timer of the list with an equal handler.
    void RemoveTimer(const CTimer::OnTimeUpHandler& handler, bool useFrameSync = false);
    /// Empties the list at once; none of its timers fires again.
    void RemoveAllTimer(bool useFrameSync);
    void RemoveAllTimer();

    /// The timer, finished ones that are still listed included; null if there is none. Main
    /// thread only, and good only until the timer leaves its list.
    CTimer* GetTimer(int sequence);
    void PauseTimer(int sequence);
    void ResumeTimer(int sequence);
    void ResetTimer(int sequence);
    void ResetTimerTotalTime(int sequence, int totalTime);
    /// Milliseconds since the last firing; -1 if there is no such timer.
    int GetTimerCurrent(int sequence);
    /// Whole seconds until the next firing, truncated; -1 if there is no such timer.
    int GetLeftTime(int sequence);

private:
    using TimerList = std::vector<std::shared_ptr<CTimer>>;

    void Init() override;
    void Pass(TimerList& timers, int delta);
    /// The caller holds the lock.
    CTimer* Find(int sequence);
    TimerList& List(bool useFrameSync) {
        return m_timers[static_cast<int>(useFrameSync ? enTimerType::FrameSync
                                                      : enTimerType::Normal)];
    }

    /// Guards the lists and the sequence; never held while a handler runs.
    std::mutex m_lock;
    std::array<TimerList, 2> m_timers;
    int m_timerSequence = 0;
};

}  // namespace plume
