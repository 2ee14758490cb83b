#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/core/framework_log.h"
#include "framework/core/type_name.h"

namespace plume {

/// The base of a manager that lives as a component of the scene, such as the framework
/// component. The first one to be created registers itself and runs `Init`; a later copy, made
/// while the first lives, switches itself off and does nothing more. Main thread only.
template <class T>
class CMonoSingleton : public Component {
public:
    /// The registered component; null, with an error logged, when none lives.
    static T* Instance() {
        T* instance = s_instance.Get();
        if (!instance) LOG::Error(std::string("GameObject未加载:").append(TypeName<T>()));
        return instance;
    }
    static bool HasInstance() { return static_cast<bool>(s_instance); }

protected:
    virtual void Init() {}
    virtual void UnInit() {}

    void Created() final {
        if (s_instance) {
            SetEnabled(false);
            return;
        }
        s_instance = static_cast<T*>(this);
        Init();
    }

    void Destroyed() final { Unregister(); }

    /// A class that has its own quit handler calls `Unregister` from it, if it wants this one.
    void Quitting() override { Unregister(); }

    /// Only the registered component runs `UnInit` and clears the registration, so that
    /// destroying a switched-off copy leaves the first one reachable.
    void Unregister() {
        if (s_instance.Get() != static_cast<T*>(this)) return;
        UnInit();
        s_instance = nullptr;
    }

private:
    static inline Ref<T> s_instance;
};

}  // namespace plume
