#include "framework/timers/timer.h"

#include "engine/core/failure.h"
#include "framework/core/framework_log.h"

namespace plume {

CTimer::CTimer(int time, int loop, OnTimeUpHandler timeUpHandler, int sequence)
    : m_timeUpHandler(std::move(timeUpHandler)),
      m_loop(loop == 0 ? -1 : loop),
      m_totalTime(time),
      m_sequence(sequence) {}

void CTimer::Update(int deltaTime) {
    if (m_isFinished || !m_isRunning) return;
    if (m_loop == 0) {
        m_isFinished = true;
        return;
    }
    m_currentTime += deltaTime;
    if (m_currentTime < m_totalTime) return;
    try {
        m_timeUpHandler(m_sequence);
    } catch (...) {
        LOG::ErrorOfCurrentException();
        CountEscapedException();
    }
    m_currentTime = 0;
    // A count without end stays negative rather than running down towards overflow.
    if (m_loop > 0) --m_loop;
}

void CTimer::ResetTotalTime(int totalTime) {
    if (totalTime == m_totalTime) return;
    m_totalTime = totalTime;
    m_currentTime = 0;
}

}  // namespace plume
