#pragma once

#include <memory>

#include "engine/core/object.h"

namespace plume {

/// A part of the engine that lasts for the whole run and may take part in every frame. The steps
/// below are in the order of a frame; within a step, services go in the order of their first use.
class System : public Object {
public:
    /// First of all: input, and what other threads have finished.
    virtual void BeginFrame() {}
    /// Each fixed step, after the components' `FixedTick`.
    virtual void FixedStep() {}
    /// After the frame's fixed steps, before the components' `Tick`.
    virtual void BeforeTick() {}
    /// After delayed calls and routines, before `LateTick`.
    virtual void Animate() {}
    /// After `LateTick`: the last step that may move anything.
    virtual void Layout() {}
    /// Drawing and sound, which only read the scene.
    virtual void Present() {}
    /// After the frame's destruction, and once more when the engine has quit.
    virtual void EndFrame() {}
};

namespace detail {
/// Gives the system to the running engine, which clears `slot` when it destroys the system.
void AdoptSystem(std::unique_ptr<System> system, System*& slot);
}  // namespace detail

/// Makes `T` a system of the running engine, created on first use, on the main thread. Services
/// outlive every node and resource, and go in the reverse order of their creation: one that
/// needs another in its destructor asks for it in its constructor.
template <class T>
class Service : public System {
public:
    static T& Instance() {
        if (!s_instance) detail::AdoptSystem(std::make_unique<T>(), s_instance);
        return static_cast<T&>(*s_instance);
    }

    /// The service if something has used it already; otherwise null.
    static T* Existing() { return static_cast<T*>(s_instance); }

private:
    static inline System* s_instance = nullptr;
};

}  // namespace plume
