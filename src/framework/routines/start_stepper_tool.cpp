/*
 * Runs delayed, repeated or caller-supplied routines and keeps the handles of named ones in a
 * single map. RunStepper refuses a name that is already in the map, starts the routine, and
 * records the handle only if it is still running. The delayed and repeating bodies release their
 * own name as their last act, while a stop erases it from outside. Unnamed routines never enter
 * the map, so only ClearAllStepper can end them from here.
 */
#include "framework/routines/start_stepper_tool.h"

#include "framework/core/framework_log.h"

namespace plume {

Routine StartStepperTool::WaitToDoSteper(Delegate<void()> action, float time,
                                         std::string methodName) {
    co_await Wait::Seconds(time);
    action();
    OnDelegateEventFinish(methodName);
}

Routine StartStepperTool::RepeatDoSteper(Delegate<void()> action, int times, float interval,
                                         std::string methodName) {
    const bool endless = times < 0;
    // An endless run leaves the counter at INT_MAX, so the condition stays true. With 3 times and
    // an interval of 2, the calls come 0, 2 and 4 seconds after the first step and the name is
    // freed at 6; with 0 times it is freed without a call.
    for (int count = endless ? INT_MAX : times; count > 0;) {
        action();
        if (!endless) --count;
        co_await Wait::Seconds(interval);
    }
    OnDelegateEventFinish(methodName);
}

void StartStepperTool::RunStepper(Routine routine, std::string_view methodName) {
    if (methodName.empty()) {
        StartRoutine(std::move(routine));
        return;
    }
    if (IsRunning(methodName)) {
        LOG::Warn("this same methoName already exist");
        return;
    }
    RoutineHandle handle = StartRoutine(std::move(routine));
    // A routine that ended in its first step has freed its name already.
    if (handle.IsRunning()) DispatcherDic.emplace(std::string(methodName), std::move(handle));
}

Routine StartStepperTool::DoStepper(Routine routine, std::string methodName) {
    const RoutineHandle inner = StartRoutine(std::move(routine));
    co_await inner;
    OnDelegateEventFinish(methodName);
}

void StartStepperTool::OnDelegateEventFinish(std::string_view methodName) {
    if (methodName.empty()) return;
    if (const auto found = DispatcherDic.find(methodName); found != DispatcherDic.end()) {
        DispatcherDic.erase(found);
    }
}

void StartStepperTool::StopRunningStepper(std::string_view methodName) {
    const auto found = DispatcherDic.find(methodName);
    if (found == DispatcherDic.end()) {
        LOG::Warn("没有正在运行的协程:" + std::string(methodName));
        return;
    }
    // Stopping comes before erasing because the erase destroys the handle that the stop needs.
    found->second.Stop();
    DispatcherDic.erase(found);
    LOG::Warn("已停止协程:" + std::string(methodName));
}

void StartStepperTool::ClearAllStepper() {
    StopAllRoutines();
    DispatcherDic.clear();
}

}  // namespace plume
