#include "framework/threads/main_thread_queue.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/shell/game_utility.h"

namespace plume {

namespace {

constexpr std::chrono::milliseconds kRunnerWait{100};

}  // namespace

struct LoomUtil::Shared {
    std::mutex actionsLock;
    std::vector<NoDelayedQueueItem> actions;
    std::atomic<std::size_t> actionCount = 0;

    std::mutex delayedLock;
    std::vector<DelayedQueueItem> delayed;
    std::atomic<std::size_t> delayedCount = 0;

    /// The game time of the last drain, for threads that cannot ask the engine.
    std::atomic<double> gameTime = 0;
};

LoomUtil::Shared& LoomUtil::Queues() {
    static Shared queues;
    return queues;
}

LoomUtil* LoomUtil::Current() {
    Initialize();
    return s_current.Get();
}

void LoomUtil::Initialize() {
    // A queue that a scene brought counts; a new engine in the same process needs a new one.
    if (s_current) return;
    const Ref<Node> node = Node::Create(std::string(kTypeName));
    node->AddComponent<LoomUtil>();
    Scene::Instance().KeepAcrossScenes(*node);
}

void LoomUtil::QueueOnMainThread(QueuedAction action, std::any param, float time) {
    Shared& queues = Queues();
    if (time == 0) {
        const std::lock_guard lock(queues.actionsLock);
        queues.actions.push_back({std::move(action), std::move(param)});
        queues.actionCount.store(queues.actions.size(), std::memory_order_release);
        return;
    }
    const double now = GameUtility::IsMainThread() ? Time::GameTime() : queues.gameTime.load();
    const std::lock_guard lock(queues.delayedLock);
    queues.delayed.push_back(
        {now + static_cast<double>(time), std::move(action), std::move(param)});
    queues.delayedCount.store(queues.delayed.size(), std::memory_order_release);
}

void LoomUtil::RunAsync(std::function<void()> action) {
    // Only the main thread may make the queue's node; the lists serve every thread regardless.
    if (GameUtility::IsMainThread()) Initialize();
    int running = s_numThreads.load();
    while (true) {
        if (running >= maxThreads) {
            std::this_thread::sleep_for(kRunnerWait);
            running = s_numThreads.load();
        } else if (s_numThreads.compare_exchange_weak(running, running + 1)) {
            break;
        }
    }
    std::thread([action = std::move(action)] { RunAction(action); }).detach();
}

void LoomUtil::RunAction(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        // The runner's actions report their own failures.
    }
    --s_numThreads;
}

void LoomUtil::Created() {
    s_current = this;
}

void LoomUtil::Disabled() {
    if (s_current.Get() == this) s_current = nullptr;
}

void LoomUtil::Tick() {
    if (s_current.Get() == this) Drain();
}

void LoomUtil::Drain() {
    Shared& queues = Queues();
    const double now = Time::GameTime();
    queues.gameTime.store(now);

    if (queues.actionCount.load(std::memory_order_acquire) > 0) {
        _currentActions.clear();
        {
            const std::lock_guard lock(queues.actionsLock);
            // Swapping keeps both lists' room, so that a steady queue allocates nothing.
            std::swap(_currentActions, queues.actions);
            queues.actionCount.store(0, std::memory_order_release);
        }
        for (const NoDelayedQueueItem& item : _currentActions) item.action(item.param);
        _currentActions.clear();
    }

    if (queues.delayedCount.load(std::memory_order_acquire) > 0) {
        _currentDelayed.clear();
        {
            const std::lock_guard lock(queues.delayedLock);
            // Due items move out in the order they were queued; the others close up.
            std::vector<DelayedQueueItem>& delayed = queues.delayed;
            std::size_t kept = 0;
            for (std::size_t i = 0; i < delayed.size(); ++i) {
                if (delayed[i].time <= now) {
                    _currentDelayed.push_back(std::move(delayed[i]));
                } else {
                    if (kept != i) delayed[kept] = std::move(delayed[i]);
                    ++kept;
                }
            }
            delayed.erase(delayed.begin() + static_cast<std::ptrdiff_t>(kept), delayed.end());
            queues.delayedCount.store(queues.delayed.size(), std::memory_order_release);
        }
        for (const DelayedQueueItem& item : _currentDelayed) item.action(item.param);
        _currentDelayed.clear();
    }
}

}  // namespace plume
