#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/particle_curves.h"
#include "engine/scene/node.h"

namespace plume {

class MeshRenderer;
class ParticleSystem;

namespace AB {
class CAsset;
}

/// What a component on a pooled instance hears of its instance's life: made once, then handed
/// out and recycled again and again.
class IPooledPallium {
public:
    virtual ~IPooledPallium() = default;

    virtual void OnCreate() = 0;
    virtual void OnGet() = 0;
    virtual void OnRecycle() = 0;
};

/// The pool's record of one instance: the instance, the template's load task, which the record
/// holds as itself, and the parts of the instance that pooling touches, gathered once.
class CPooledGameObject {
public:
    CPooledGameObject() = default;
    CPooledGameObject(const CPooledGameObject&) = delete;
    CPooledGameObject& operator=(const CPooledGameObject&) = delete;
    ~CPooledGameObject();

    /// Fills the record from a fresh instance of the template that `asset` loaded.
    void Initialize(std::string prefabKey, Ref<Node> go, std::shared_ptr<AB::CAsset> asset);
    /// Destroys the instance and lets the template's task go.
    void UnInitialize();

    void OnCreate();
    /// Activates the instance, then tells its components.
    void OnGet();
    /// Tells the components, then deactivates the instance.
    void OnRecycle();
    void OnPrepare();

    /// Starts, or ends the emission of, every particle system of the instance; the living
    /// particles of a stopped one play out.
    void PlayAllParticles();
    void StopAllParticles();

    /// Moves the instance and all below it to the layer "Hide", but for nodes of the tag.
    void HideGameObjWithNoTag(std::string_view tag);
    static void SetGameObjLayerRecursively(Node& go, int layer, std::string_view tag);

    /// Keeps the component if it hears of pooling.
    void AddCachedMono(Component* component, bool defaultEnabled = true);
    /// The first kept component of exactly the class T or, with `canBeSubClass`, of one derived
    /// from it; null if there is none.
    template <class T>
    T* GetCachedPalliumByType(bool canBeSubClass) const {
        for (const Ref<IPooledPallium>& mono : m_cachedIPooledMonos) {
            IPooledPallium* pooled = mono.Get();
            T* found = dynamic_cast<T*>(pooled);
            if (found && (canBeSubClass || typeid(*pooled) == typeid(T))) return found;
        }
        return nullptr;
    }

    /// How a particle system of the instance was set when the instance was made.
    struct ParticleInitState {
        bool EmmitState = true;
        FloatRange StartSize;
        FloatRange StartLifeTime;
        FloatRange StartSpeed;
        Vec3 LocalScale{1};
        Ref<Node> Trans;
    };

    Ref<Node> gameObject;
    /// Those of the instance and all below it, inactive ones included.
    std::vector<Ref<ParticleSystem>> Particles;
    /// One for each of `Particles`.
    std::vector<ParticleInitState> ParticleInitStates;
    std::vector<Ref<MeshRenderer>> MeshRenderers;
    /// The template path under which the instance is pooled.
    std::string m_prefabKey;
    /// What the next hand-out reports as `isInit`: true when the instance is fresh or prepared.
    bool m_isInit = false;
    Vec3 m_defaultScale{1};
    bool m_inUse = false;
    std::shared_ptr<AB::CAsset> bundle;

private:
    friend class CGameObjectPool;

    std::vector<Ref<IPooledPallium>> m_cachedIPooledMonos;
    /// Whether it waits in a queue, so that a second recycle is ignored.
    bool m_waiting = false;
};

}  // namespace plume
