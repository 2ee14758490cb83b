/*
 * Drives a component through its hooks and ties its delayed calls and routines to the schedule.
 * `UpdateActivity` compares the component's switch and its node's state with the last known
 * activity and calls the hooks that are due; `Retire` ends the component for good. A hook may call
 * back in here or end the component, so the flags are set before it runs.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/schedule.h"

namespace plume {

namespace {

/// Runs one of the component's hooks; an exception that leaves it is reported with the node.
void CallHook(Component& component, void (*call)(Component&), std::string_view hook) {
    try {
        call(component);
    } catch (...) {
        ReportEscapedException(fmt::format("{} on \"{}\"", hook, component.GetNode().Path()));
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    UpdateActivity();
}

void Component::Destroy() {
    if (m_retired) return;
    if (Scene* scene = Scene::Existing()) {
        // Only queued here, and once however often this is called; no hook runs at this point.
        const bool listed =
            std::find(scene->m_doomedComponents.begin(), scene->m_doomedComponents.end(),
                      Ref<Component>(this)) != scene->m_doomedComponents.end();
        if (!listed) scene->m_doomedComponents.emplace_back(this);
    }
}

void Component::CallLater(float seconds, Action action) {
    Schedule::Instance().AddCall(*this, seconds, -1, std::move(action));
}

void Component::CallRepeatedly(float firstAfterSeconds, float everySeconds, Action action) {
    // Clamped to 0, because a negative interval is what `CallLater` passes for a call that runs
    // once.
    Schedule::Instance().AddCall(*this, firstAfterSeconds, std::max(everySeconds, 0.0F),
                                 std::move(action));
}

void Component::CancelCalls(const Action& action) {
    if (Schedule* schedule = Schedule::Existing()) schedule->CancelCalls(*this, &action);
}

void Component::CancelAllCalls() {
    if (Schedule* schedule = Schedule::Existing()) schedule->CancelCalls(*this, nullptr);
}

bool Component::IsCallPending(const Action& action) const {
    const Schedule* schedule = Schedule::Existing();
    return schedule && schedule->IsCallPending(*this, action);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Asks the node and not the component: a disabled component on an active node may start
    // routines.
    if (!m_node->IsActive()) {
        LogError("a routine cannot start on \"{}\", which is inactive", GetNode().Path());
        return {};
    }
    auto run = std::make_shared<RoutineRun>(std::move(routine), *this);
    return RoutineHandle(Schedule::Instance().AddRoutine(std::move(run)));
}

void Component::StopAllRoutines() {
    if (Schedule* schedule = Schedule::Existing()) schedule->StopRoutines(*this);
}

void Component::UpdateActivity() {
    if (m_retired) return;
    const Lifeline life = Life();
    if (!m_created && m_node->IsActive()) {
        m_created = true;
        CallHook(
            *this, [](Component& self) { self.Created(); }, "Created");
        if (!life.Holds() || m_retired) return;
    }
    // Worked out after `Created`: if that hook calls `SetEnabled(false)`, this gives false and
    // `Enabled` is not called.
    const bool active = m_enabled && m_created && m_node->IsActive();
    if (active == m_active) return;
    m_active = active;
    if (active) {
        // Queued before `Enabled` runs, and not again if the component is switched off and on
        // while it waits.
        if (!m_started && !m_awaitsStart) {
            m_awaitsStart = true;
            Scene::Instance().m_unstarted.emplace_back(this);
        }
        CallHook(
            *this, [](Component& self) { self.Enabled(); }, "Enabled");
    } else {
        CallHook(
            *this, [](Component& self) { self.Disabled(); }, "Disabled");
        // Disabling the component alone leaves its routines running. `life` is asked first, as
        // `Disabled` may have ended the component.
        if (life.Holds() && !m_node->IsActive()) StopAllRoutines();
    }
}

void Component::Retire() {
    if (m_retired) return;
    // Set first, so that `Destroy`, `UpdateActivity` and a second `Retire` from within the hooks
    // return at once.
    m_retired = true;
    if (m_active) {
        m_active = false;
        CallHook(
            *this, [](Component& self) { self.Disabled(); }, "Disabled");
    }
    if (m_created)
        CallHook(
            *this, [](Component& self) { self.Destroyed(); }, "Destroyed");
}

}  // namespace plume
