#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/core/singleton.h"

namespace plume {

/// One worker thread that runs the work that any thread hands it, in passes 60 ms apart. An
/// exception from a piece of work is logged, and the pass goes on. Destroying the worker lets
/// the pass under way finish; work that is still waiting is dropped.
class BackgroundWorker final : public CSingleton<BackgroundWorker> {
public:
    static constexpr std::string_view kTypeName = "BackgroundWorker";
    using BackgroudDelegate = std::function<void()>;

    /// Stops the thread, should the worker outlive the program's teardown.
    ~BackgroundWorker() override;

    /// Any thread.
    void AddBackgroudOperation(BackgroudDelegate InDelegate);

    std::thread::id ThreadID() const { return m_threadId; }

private:
    void Init() override;
    void UnInit() override;
    void Entry();

    std::thread WorkingThread;
    std::thread::id m_threadId;
    std::atomic<bool> bRequestExit = false;
    std::mutex m_lock;
    std::vector<BackgroudDelegate> PendingWork;
    std::vector<BackgroudDelegate> WorkingList;
};

}  // namespace plume
