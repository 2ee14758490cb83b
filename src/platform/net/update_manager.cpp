/*
 * Advances three kinds of entries by the time that Update hands in: plain handlers, timers and
 * one-shot delayed calls. Timers and delayed calls add it up in currentTime and fire once that
 * reaches delay. An entry that is removed or has finished first goes on a delete list, which the
 * next pass empties before it advances anything, so removal does not disturb a list being walked.
 * mLocker covers only the two delayed-call lists.
 */
#include "platform/net/update_manager.h"

#include <algorithm>
#include <exception>

#include "framework/core/framework_log.h"

namespace plume {

namespace {

// Entries match by pointer, not by handler, so two timers with the same handler stay distinct. An
// entry listed twice, as when a timer's handler removes it on its last run, does no harm.
template <class Entry>
void RemoveListed(std::vector<std::shared_ptr<Entry>>& entries,
                  std::vector<std::shared_ptr<Entry>>& listed) {
    std::erase_if(entries, [&](const std::shared_ptr<Entry>& entry) {
        return std::find(listed.begin(), listed.end(), entry) != listed.end();
    });
    listed.clear();
}

/// Runs the handler; what it throws ends there.
template <class Call>
bool RunGuarded(Call&& call) {
    // Catches std::exception and what derives from it; anything else thrown passes through.
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        LOG::Error(error, false);
        return false;
    }
}

}  // namespace

UpdateManager& UpdateManager::GetInstance() {
    if (!mInstance) mInstance = std::make_unique<UpdateManager>();
    return *mInstance;
}

// References got from GetInstance earlier dangle after this.
void UpdateManager::DisposeInstance() {
    if (!mInstance) return;
    mInstance->Dispose();
    mInstance.reset();
}

void UpdateManager::Update(float deltaTime) {
    // A copy, so that a handler may add or remove handlers.
    const std::vector<UpdateHandler> handlers = mUpdateHandler;
    // A handler that an earlier one removes in this loop still runs this time, as it is in the
    // copy.
    for (const UpdateHandler& handler : handlers) handler(deltaTime);
    UpdateTimers(deltaTime);
    UpdateDelayedCalls(deltaTime);
}

void UpdateManager::UpdateTimers(float deltaTime) {
    RemoveListed(mTimerHandlers, mTimerDeleteHandlers);
    const std::size_t count = mTimerHandlers.size();
    // Timers added by a handler land beyond count and wait for the next update. The second bound
    // is for a list that shrinks meanwhile, as when a handler calls Dispose; the shared pointer
    // taken below keeps the running timer alive then.
    for (std::size_t index = 0; index < count && index < mTimerHandlers.size(); ++index) {
        const std::shared_ptr<TimerArgs> timer = mTimerHandlers[index];
        timer->currentTime += deltaTime;
        if (timer->delay > timer->currentTime) continue;
        const bool ran = RunGuarded([&] { timer->handler(); });
        // Subtracting keeps the overshoot: with a delay of 1, firing at 1.25 leaves 0.25, so the
        // next is due 0.75 later. After a step of 3.5 the remaining 2.5 lets it fire in each of
        // the next two updates.
        timer->currentTime -= timer->delay;
        // A timer whose handler threw is dropped, as is one that has run its count.
        if (!ran || (timer->repeatCount != -1 && --timer->repeatCount < 1)) {
            mTimerDeleteHandlers.push_back(timer);
        }
    }
}

void UpdateManager::UpdateDelayedCalls(float deltaTime) {
    // Taken out of the lock to run, so that a handler may add delayed calls.
    std::vector<std::shared_ptr<DelayCallArgs>> due;
    {
        const std::lock_guard lock(mLocker);
        RemoveListed(mDelayCallHandlers, mDelayDeleteHandlers);
        for (const std::shared_ptr<DelayCallArgs>& call : mDelayCallHandlers) {
            call->currentTime += deltaTime;
            if (call->delay <= call->currentTime) {
                call->currentTime -= call->delay;
                due.push_back(call);
                // Listed under the same lock that found it due, so the next pass drops it before
                // it could fire again.
                mDelayDeleteHandlers.push_back(call);
            }
        }
    }
    // The pointers in due keep the calls alive even if a handler calls Dispose. Each is guarded by
    // itself, so one that throws does not stop the rest.
    for (const std::shared_ptr<DelayCallArgs>& call : due)
        RunGuarded([&] { call->handler(call->parameter); });
}

void UpdateManager::AddUpdateHandler(UpdateHandler handler) {
    mUpdateHandler.push_back(std::move(handler));
}

void UpdateManager::RemoveUpdateHandler(const UpdateHandler& handler) {
    // Only the first match goes: a handler added twice needs two removals. RemoveTimerHandler and
    // RemoveDelayCall list every match instead.
    const auto found = std::find(mUpdateHandler.begin(), mUpdateHandler.end(), handler);
    if (found != mUpdateHandler.end()) mUpdateHandler.erase(found);
}

void UpdateManager::AddTimerHandler(VoidEventHandler handler, float delay, int repeatCount) {
    // Leaves -1 or a count of at least 1, which the countdown in UpdateTimers relies on: it skips
    // -1, keeps a timer going from 2 to 1, and ends it going from 1 to 0.
    const int count = repeatCount == -1 || repeatCount >= 1 ? repeatCount : 1;
    mTimerHandlers.push_back(std::make_shared<TimerArgs>(
        TimerArgs{.repeatCount = count, .delay = delay, .handler = std::move(handler)}));
}

void UpdateManager::RemoveTimerHandler(const VoidEventHandler& handler) {
    for (const std::shared_ptr<TimerArgs>& timer : mTimerHandlers)
        if (timer->handler == handler) mTimerDeleteHandlers.push_back(timer);
}

void UpdateManager::DelayCall(EventHandler handler, float delay, std::string parameter) {
    const std::lock_guard lock(mLocker);
    mDelayCallHandlers.push_back(std::make_shared<DelayCallArgs>(DelayCallArgs{
        .delay = delay, .parameter = std::move(parameter), .handler = std::move(handler)}));
}

void UpdateManager::RemoveDelayCall(const EventHandler& handler) {
    const std::lock_guard lock(mLocker);
    for (const std::shared_ptr<DelayCallArgs>& call : mDelayCallHandlers)
        if (call->handler == handler) mDelayDeleteHandlers.push_back(call);
}

void UpdateManager::Dispose() {
    mUpdateHandler.clear();
    mTimerHandlers.clear();
    mTimerDeleteHandlers.clear();
    const std::lock_guard lock(mLocker);
    mDelayCallHandlers.clear();
    mDelayDeleteHandlers.clear();
}

}  // namespace plume
