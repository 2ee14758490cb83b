#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace plume {

/// A thread of the host's own, on which it runs its answers one after another, as a phone's
/// Java runs listeners on threads of its own. What a job throws is logged.
class HostThread {
public:
    HostThread();
    HostThread(const HostThread&) = delete;
    HostThread& operator=(const HostThread&) = delete;
    /// Stops.
    ~HostThread();

    /// Runs the job later on the thread; once stopped, drops it. Any thread.
    void Post(std::function<void()> job);
    /// Waits until every job posted so far has run. Not from the thread itself.
    void WaitIdle();
    /// Runs what is queued, then ends the thread. Not from the thread itself.
    void Stop();

    bool IsCurrent() const { return std::this_thread::get_id() == m_thread.get_id(); }

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false;
    bool m_stopping = false;
    /// Last, so that it starts when the rest is ready.
    std::thread m_thread;
};

}  // namespace plume
