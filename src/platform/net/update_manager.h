#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/http_helper.h"

namespace plume {

/// A small scheduler driven by explicit `Update` calls: handlers called at every update,
/// repeating timers and delayed calls, all in seconds. The game's own timing uses the timer
/// service; this one runs only where something calls `Update`. Timers and update handlers are
/// for the thread that updates; delayed calls may be added and removed from any thread.
class UpdateManager {
public:
    static UpdateManager& GetInstance();
    /// Forgets the instance; the next `GetInstance` makes a new one.
    static void DisposeInstance();

    /// Runs the update handlers, then the timers that are due, then the delayed calls that are
    /// due. Entries added during an update wait for the next; removals take effect at the start
    /// of the next. An entry fires at most once an update; an exception from its handler is
    /// swallowed and ends it.
    void Update(float deltaTime);

    void AddUpdateHandler(UpdateHandler handler);
    void RemoveUpdateHandler(const UpdateHandler& handler);

    /// Fires every `delay` seconds: without end for a `repeatCount` of -1, N times for N of 1 or
    /// more, once for any other count.
    void AddTimerHandler(VoidEventHandler handler, float delay, int repeatCount);
    void RemoveTimerHandler(const VoidEventHandler& handler);
    void DelayCall(VoidEventHandler handler, float delay) {
        AddTimerHandler(std::move(handler), delay, 1);
    }
    void RemoveDelayCall(const VoidEventHandler& handler) { RemoveTimerHandler(handler); }

    /// Calls the handler with the parameter once, `delay` seconds of updates later.
    void DelayCall(EventHandler handler, float delay, std::string parameter);
    /// The same at the next update.
    void DelayCallNextFrame(EventHandler handler, std::string parameter) {
        DelayCall(std::move(handler), 0, std::move(parameter));
    }
    void RemoveDelayCall(const EventHandler& handler);

    /// Drops every handler, timer and delayed call.
    void Dispose();

    struct TimerArgs {
        int repeatCount = 0;
        float currentTime = 0;
        /// Seconds.
        float delay = 0;
        VoidEventHandler handler;
    };
    struct DelayCallArgs {
        float currentTime = 0;
        /// Seconds.
        float delay = 0;
        std::string parameter;
        EventHandler handler;
    };

private:
    void UpdateTimers(float deltaTime);
    void UpdateDelayedCalls(float deltaTime);

    std::vector<UpdateHandler> mUpdateHandler;
    std::vector<std::shared_ptr<TimerArgs>> mTimerHandlers;
    std::vector<std::shared_ptr<TimerArgs>> mTimerDeleteHandlers;
    std::vector<std::shared_ptr<DelayCallArgs>> mDelayCallHandlers;
    std::vector<std::shared_ptr<DelayCallArgs>> mDelayDeleteHandlers;
    std::mutex mLocker;

    static inline std::unique_ptr<UpdateManager> mInstance;
};

}  // namespace plume
