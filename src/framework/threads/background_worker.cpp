#include "framework/threads/background_worker.h"

#include <chrono>

#include "framework/core/framework_log.h"

namespace plume {

namespace {

constexpr std::chrono::milliseconds kPassInterval{60};

}  // namespace

BackgroundWorker::~BackgroundWorker() {
    UnInit();
}

void BackgroundWorker::AddBackgroudOperation(BackgroudDelegate InDelegate) {
    const std::lock_guard lock(m_lock);
    PendingWork.push_back(std::move(InDelegate));
}

void BackgroundWorker::Init() {
    bRequestExit = false;
    WorkingThread = std::thread(&BackgroundWorker::Entry, this);
    m_threadId = WorkingThread.get_id();
}

void BackgroundWorker::UnInit() {
    bRequestExit = true;
    if (WorkingThread.joinable()) WorkingThread.join();
}

void BackgroundWorker::Entry() {
    while (!bRequestExit) {
        {
            const std::lock_guard lock(m_lock);
            std::swap(PendingWork, WorkingList);
        }
        for (const BackgroudDelegate& work : WorkingList) {
            try {
                work();
            } catch (...) {
                LOG::ErrorOfCurrentException();
            }
        }
        WorkingList.clear();
        std::this_thread::sleep_for(kPassInterval);
    }
}

}  // namespace plume
