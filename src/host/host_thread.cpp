/*
 * Runs posted jobs in order on one thread, with m_mutex guarding the queue and both flags. Post
 * and Stop wake Run, and Run wakes WaitIdle after each job, through one shared condition variable.
 */
#include "host/host_thread.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"

namespace plume {

HostThread::HostThread() : m_thread([this] { Run(); }) {}

HostThread::~HostThread() {
    Stop();
}

void HostThread::Post(std::function<void()> job) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopping) return;
        m_jobs.push_back(std::move(job));
    }
    // Wakes all, since a single wake-up could go to a WaitIdle caller instead of Run.
    m_changed.notify_all();
}

void HostThread::WaitIdle() {
    std::unique_lock lock(m_mutex);
    // An empty queue is not enough, as the last job leaves it before it runs.
    m_changed.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void HostThread::Stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void HostThread::Run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return !m_jobs.empty() || m_stopping; });
        // Stopping ends the loop only once nothing is queued.
        if (m_jobs.empty()) return;
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        // Unlocked, so that a job may itself call Post without a deadlock.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& error) {
            LogError("the host's thread failed: {}", error.what());
        }
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

}  // namespace plume
