#pragma once

#include <concepts>
#include <memory>

#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace plume {

class Component;
class Fields;
class Node;

/// What the engine knows of a class of components: how to make one, and which of the per-frame
/// hooks it has, so that a frame costs nothing for the many components that have none.
struct ComponentType {
    std::unique_ptr<Component> (*create)();
    bool hasFixedTick;
    bool hasTick;
    bool hasLateTick;
};

/// A piece of behaviour or appearance on a node, which owns it. The engine calls the hooks, never
/// from a constructor or destructor; an exception that leaves a hook is logged and the frame goes
/// on. A component has a default constructor, and lists in `Describe` what a template may set.
class Component : public Object {
public:
    template <std::derived_from<Component> T>
    static const ComponentType& TypeOf();

    Node& GetNode() const { return *m_node; }
    const ComponentType& Type() const { return *m_type; }

    /// The component's own switch.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Whether it is enabled and its node is active in the scene.
    bool IsActive() const { return m_active; }

    /// Removes the component from its node at the end of the frame.
    void Destroy();

    /// Calls the action after so many seconds of game time, in the next frame at the earliest.
    /// Delayed calls go on while the node is inactive, and end with the component.
    void CallLater(float seconds, Action action);
    void CallRepeatedly(float firstAfterSeconds, float everySeconds, Action action);
    /// Cancels this component's pending calls of an equal action.
    void CancelCalls(const Action& action);
    void CancelAllCalls();
    bool IsCallPending(const Action& action) const;

    /// Runs the routine at once up to its first wait. It is stopped when the node becomes
    /// inactive, or the component goes or revokes its callbacks.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Names the fields that templates set and clones copy. An override calls its base first.
    virtual void Describe(Fields& /*fields*/) {}

protected:
    /// Once, when the component is added; on an inactive node, when that first becomes active. In
    /// a new tree all the nodes and fields are there already, and parents come before children.
    virtual void Created() {}
    /// Whenever `IsActive()` becomes true.
    virtual void Enabled() {}
    /// Once, before the first tick.
    virtual void Started() {}
    /// Every `Time::kFixedStep` seconds, before the physics.
    virtual void FixedTick() {}
    virtual void Tick() {}
    /// After every `Tick`, delayed call, routine and tween of the frame.
    virtual void LateTick() {}
    /// Whenever `IsActive()` becomes false, which it also does before `Destroyed`.
    virtual void Disabled() {}
    /// Once, if `Created` has run, while the rest of the dying tree is still there.
    virtual void Destroyed() {}
    virtual void Paused(bool /*paused*/) {}
    virtual void Focused(bool /*focused*/) {}
    virtual void Quitting() {}

private:
    friend class Node;
    friend class Scene;

    using Hook = void (Component::*)();

    /// Calls whichever of `Created`, `Enabled` and `Disabled` are due.
    void UpdateActivity();
    /// Calls `Disabled` and `Destroyed`, where they are due.
    void Retire();

    Node* m_node = nullptr;
    const ComponentType* m_type = nullptr;
    bool m_enabled = true;
    bool m_active = false;
    bool m_created = false;
    bool m_awaitsStart = false;
    bool m_started = false;
    bool m_retired = false;
};

template <std::derived_from<Component> T>
const ComponentType& Component::TypeOf() {
    // The address of a hook has the type `Hook` only if no class down to `T` overrides it.
    // clang-format off
    static constexpr ComponentType kType{
        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        !requires { requires std::same_as<decltype(&T::FixedTick), Hook>; },
        !requires { requires std::same_as<decltype(&T::Tick), Hook>; },
        !requires { requires std::same_as<decltype(&T::LateTick), Hook>; }};
    return kType;
}
// clang-format on

}  // namespace plume
