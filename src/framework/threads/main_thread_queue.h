#pragma once

#include <any>
#include <atomic>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

/// The way back to the main thread: any thread queues an action with its argument, and the
/// queue's component runs it on the main thread in its next tick, or once a delay of game time
/// has passed. A thread that queues waits only while the lists are swapped, never for an
/// action, and idle frames take no lock.
///
///     LoomUtil::QueueOnMainThread({this, &Ranking::Read}, std::move(reply));
class LoomUtil final : public Component {
public:
    static constexpr std::string_view kTypeName = "LoomUtil";
    using QueuedAction = Delegate<void(const std::any& param)>;

    /// At most this many actions of `RunAsync` run at once.
    static constexpr int maxThreads = 8;

    /// The component that drains the queue, made if there is none. Main thread only.
    static LoomUtil* Current();
    /// Makes the node "LoomUtil" with the queue, kept across scenes, unless a queue lives
    /// already. Main thread only, before any other thread queues.
    static void Initialize();

    /// Any thread. With a `time` of 0 the action runs in the next drain; otherwise once the
    /// game time has passed so many seconds from now. Actions run in the order they were
    /// queued, and those without a delay before the delayed ones. An action that is queued by
    /// an action runs in the next frame's drain.
    static void QueueOnMainThread(QueuedAction action, std::any param, float time = 0);

    /// Runs the action on a thread of its own, first waiting in steps of 100 ms while
    /// `maxThreads` of them run. Exceptions are swallowed.
    static void RunAsync(std::function<void()> action);
    /// How many actions of `RunAsync` run now.
    static int RunningThreads() { return s_numThreads.load(); }

protected:
    void Created() override;
    void Disabled() override;
    void Tick() override;

private:
    struct NoDelayedQueueItem {
        QueuedAction action;
        std::any param;
    };
    struct DelayedQueueItem {
        /// Game time, in seconds, at which it is due.
        double time;
        QueuedAction action;
        std::any param;
    };

    /// The lists that other threads fill. They outlive every component, so a thread that queues
    /// late never reaches one that is gone.
    struct Shared;
    static Shared& Queues();

    static void RunAction(const std::function<void()>& action);
    /// Runs what is due. The queue catches nothing: an exception ends the drain, and the rest of
    /// its batch is dropped.
    void Drain();

    static inline Ref<LoomUtil> s_current;
    static inline std::atomic<int> s_numThreads = 0;

    /// The main thread's working copies, kept from frame to frame.
    std::vector<NoDelayedQueueItem> _currentActions;
    std::vector<DelayedQueueItem> _currentDelayed;
};

}  // namespace plume
