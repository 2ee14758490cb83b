#pragma once

#include <mutex>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace plume {

/// The base of a component manager that is made on first use: an active component of the class
/// in the scene is adopted, or else one is added to the node "SingletonManager", which is made
/// when missing and kept across scenes. Main thread only, since it makes nodes.
template <class T>
class SingletonMono : public Component {
public:
    static constexpr std::string_view kHolderName = "SingletonManager";

    static T& Instance() {
        if (T* living = s_instance.Get()) return *living;
        const std::lock_guard lock(Lock());
        if (Ref<T> found = Scene::Instance().FindComponent<T>()) {
            s_instance = found;
            return *found;
        }
        Ref<Node> holder = Scene::Instance().FindByName(kHolderName);
        if (!holder) holder = Node::Create(std::string(kHolderName));
        // Adding the component runs `Created`, and with it `Init`, at once.
        Ref<T> added = holder->AddComponent<T>();
        s_instance = added;
        return *added;
    }

    bool HasInstance() const { return static_cast<bool>(s_instance); }

    /// Runs this component's `UnInit`, destroys it and forgets the instance, if one lives.
    void DestroyInstance() {
        if (!s_instance) return;
        UnInit();
        Destroy();
        s_instance = nullptr;
    }

protected:
    virtual void Init() {}
    virtual void UnInit() {}

    /// Runs `Init`, then keeps the node across scenes.
    void Created() override {
        if (!s_instance) s_instance = static_cast<T*>(this);
        Init();
        Scene::Instance().KeepAcrossScenes(GetNode());
    }

private:
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }

    static inline Ref<T> s_instance;
};

}  // namespace plume
