#include "framework/timers/timer_manager.h"

#include "engine/core/failure.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace plume {

namespace {

/// Room for the timers of a busy screen, so that adding them rarely grows a list.
constexpr std::size_t kTimersReserved = 128;

}  // namespace

int CTimerManager::FrameMilliseconds(float seconds) {
    const float milliseconds = seconds * 1000.0F;
    return TruncateToInt(milliseconds);
}

void CTimerManager::Init() {
    const std::lock_guard lock(m_lock);
    for (TimerList& timers : m_timers) {
        timers.clear();
        timers.reserve(kTimersReserved);
    }
    m_timerSequence = 0;
}

void CTimerManager::Update() {
    Update(Time::DeltaTime());
}

void CTimerManager::Update(float frameSeconds) {
    Pass(List(false), FrameMilliseconds(frameSeconds));
}

void CTimerManager::UpdateLogic(int delta) {
    Pass(List(true), delta);
}

void CTimerManager::Pass(TimerList& timers, int delta) {
    std::unique_lock lock(m_lock);
    // The length is read at every step: a timer that a handler adds is reached in this pass.
    std::size_t position = 0;
    while (position < timers.size()) {
        if (timers[position]->IsFinished()) {
            timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(position));
            continue;
        }
        // Held here, so that a handler that empties the list does not pull the timer away.
        const std::shared_ptr<CTimer> timer = timers[position];
        lock.unlock();
        bool failed = false;
        try {
            timer->Update(delta);
        } catch (...) {
            failed = true;
            LOG::ErrorOfCurrentException();
            CountEscapedException();
        }
        lock.lock();
        // Handlers only append and mark, or empty the whole list, so the timer is where it was.
        const bool inPlace = position < timers.size() && timers[position] == timer;
        if (failed && inPlace) {
            timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(position));
        } else if (inPlace) {
            ++position;
        }
    }
}

int CTimerManager::AddTimer(int time, int loop, CTimer::OnTimeUpHandler handler,
                            bool useFrameSync) {
    const std::lock_guard lock(m_lock);
    const int sequence = ++m_timerSequence;
    List(useFrameSync)
        .push_back(std::make_shared<CTimer>(time, loop, std::move(handler), sequence));
    return sequence;
}

void CTimerManager::RemoveTimer(int sequence) {
    const std::lock_guard lock(m_lock);
    if (CTimer* timer = Find(sequence)) timer->Finish();
}

void CTimerManager::RemoveTimerSafely(int& sequence) {
    if (sequence == 0) return;
    RemoveTimer(sequence);
    sequence = 0;
}

void CTimerManager::RemoveTimer(const CTimer::OnTimeUpHandler& handler, bool useFrameSync) {
    const std::lock_guard lock(m_lock);
    for (const std::shared_ptr<CTimer>& timer : List(useFrameSync)) {
        if (timer->IsDelegateMatched(handler)) timer->Finish();
    }
}

void CTimerManager::RemoveAllTimer(bool useFrameSync) {
    const std::lock_guard lock(m_lock);
    List(useFrameSync).clear();
}

void CTimerManager::RemoveAllTimer() {
    RemoveAllTimer(false);
    RemoveAllTimer(true);
}

CTimer* CTimerManager::GetTimer(int sequence) {
    const std::lock_guard lock(m_lock);
    return Find(sequence);
}

CTimer* CTimerManager::Find(int sequence) {
    for (const TimerList& timers : m_timers) {
        for (const std::shared_ptr<CTimer>& timer : timers) {
            if (timer->IsSequenceMatched(sequence)) return timer.get();
        }
    }
    return nullptr;
}

void CTimerManager::PauseTimer(int sequence) {
    const std::lock_guard lock(m_lock);
    if (CTimer* timer = Find(sequence)) timer->Pause();
}

void CTimerManager::ResumeTimer(int sequence) {
    const std::lock_guard lock(m_lock);
    if (CTimer* timer = Find(sequence)) timer->Resume();
}

void CTimerManager::ResetTimer(int sequence) {
    const std::lock_guard lock(m_lock);
    if (CTimer* timer = Find(sequence)) timer->Reset();
}

void CTimerManager::ResetTimerTotalTime(int sequence, int totalTime) {
    const std::lock_guard lock(m_lock);
    if (CTimer* timer = Find(sequence)) timer->ResetTotalTime(totalTime);
}

int CTimerManager::GetTimerCurrent(int sequence) {
    const std::lock_guard lock(m_lock);
    const CTimer* timer = Find(sequence);
    return timer ? timer->CurrentTime() : -1;
}

int CTimerManager::GetLeftTime(int sequence) {
    const std::lock_guard lock(m_lock);
    const CTimer* timer = Find(sequence);
    return timer ? timer->GetLeftTime() / 1000 : -1;
}

}  // namespace plume
