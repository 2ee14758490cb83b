#pragma once

#include <climits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/delegate.h"
#include "engine/scene/routine.h"
#include "framework/core/lazy_component_singleton.h"

namespace plume {

/// Starts routines on the engine's runner: a wait and then an action, an action repeated, or any
/// routine, optionally under a name by which it can be stopped. A name in use refuses a second
/// routine until the first has ended or been stopped. Times are seconds of game time. Main
/// thread only. The variants with a parameter name its type: `WaitToDo<int>(action, 1, 7)`.
class StartStepperTool final : public SingletonMono<StartStepperTool> {
public:
    static constexpr std::string_view kTypeName = "StartStepperTool";

    /// Calls the action after `time` seconds.
    void WaitToDo(Delegate<void()> action, float time, std::string_view methodName = {}) {
        RunStepper(WaitToDoSteper(std::move(action), time, std::string(methodName)), methodName);
    }
    template <class T>
    void WaitToDo(Delegate<void(T)> action, float time, std::type_identity_t<T> parm1,
                  std::string_view methodName = {}) {
        RunStepper(
            WaitToDoSteper<T>(std::move(action), time, std::move(parm1), std::string(methodName)),
            methodName);
    }
    /// Calls the action `times` times, `interval` seconds apart, without end for a negative
    /// count; the name is freed one interval after the last call.
    void RepeatDo(Delegate<void()> action, int times, float interval,
                  std::string_view methodName = {}) {
        RunStepper(RepeatDoSteper(std::move(action), times, interval, std::string(methodName)),
                   methodName);
    }
    template <class T>
    void RepeatDo(Delegate<void(T)> action, int times, float interval,
                  std::type_identity_t<T> parm1, std::string_view methodName = {}) {
        RunStepper(RepeatDoSteper<T>(std::move(action), times, interval, std::move(parm1),
                                     std::string(methodName)),
                   methodName);
    }

    // The same routines, built without being started.
    Routine WaitToDoSteper(Delegate<void()> action, float time, std::string methodName);
    template <class T>
    Routine WaitToDoSteper(Delegate<void(T)> action, float time, std::type_identity_t<T> parm1,
                           std::string methodName) {
        co_await Wait::Seconds(time);
        action(parm1);
        OnDelegateEventFinish(methodName);
    }
    Routine RepeatDoSteper(Delegate<void()> action, int times, float interval,
                           std::string methodName);
    template <class T>
    Routine RepeatDoSteper(Delegate<void(T)> action, int times, float interval,
                           std::type_identity_t<T> parm1, std::string methodName) {
        const bool endless = times < 0;
        for (int count = endless ? INT_MAX : times; count > 0;) {
            action(parm1);
            if (!endless) --count;
            co_await Wait::Seconds(interval);
        }
        OnDelegateEventFinish(methodName);
    }

    /// Starts the routine, registered under the name unless that is empty; it keeps the name
    /// until stopped.
    void RunStepper(Routine routine, std::string_view methodName = {});
    /// A routine that runs `routine` on the runner, waits for it to end, then frees the name.
    Routine DoStepper(Routine routine, std::string methodName);
    /// Forgets the name.
    void OnDelegateEventFinish(std::string_view methodName);
    /// Stops the routine of that name, with a warning either way.
    void StopRunningStepper(std::string_view methodName);
    /// Stops every routine of the tool, named or not.
    void ClearAllStepper();

    bool IsRunning(std::string_view methodName) const {
        return DispatcherDic.find(methodName) != DispatcherDic.end();
    }

private:
    std::map<std::string, RoutineHandle, std::less<>> DispatcherDic;
};

}  // namespace plume
