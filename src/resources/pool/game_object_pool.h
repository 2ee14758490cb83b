#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/containers/dictionary_view.h"
#include "framework/core/singleton.h"
#include "resources/pool/pooled_object.h"

namespace plume {

/// What a pooled instance is, which the pool only carries along.
enum class enResourceType { BattleScene, Numeric, Sound, UIForm, UIPrefab, UI3DImage, UISprite };

/// Called before a delayed recycle, with the record and the two lists that were given.
using OnDelayRecycleDelegate =
    Delegate<void(CPooledGameObject*, const std::vector<float>&, const std::vector<Vec3>&)>;

/// Instances of templates kept for reuse: a caller recycles an instance instead of destroying
/// it, and the pool hides it under its node "Pool" and hands it out at the next request for the
/// same template path. Paths that differ only in the case of A to Z share a queue. The shell
/// makes it and runs its `Update` every frame. Main thread only.
class CGameObjectPool final : public CSingleton<CGameObjectPool> {
public:
    static constexpr std::string_view kTypeName = "CGameObjectPool";
    using Record = std::shared_ptr<CPooledGameObject>;

    /// A waiting instance of the path, placed and scaled anew, or else a new one; null if the
    /// template cannot be had. `isInit` tells whether the instance is fresh or prepared. A
    /// reserve path is tried only while `UseLODObjects` is set.
    Record GetGameObject(std::string_view prefabFullPath, Vec3 pos, Quat rot, bool useRotation,
                         enResourceType resourceType, bool* isInit = nullptr,
                         std::string_view reservePrefabFullPath = {});
    /// These turn a reused instance to `rot`, and a new one too.
    Record GetGameObject(std::string_view prefabFullPath, Vec3 pos, Quat rot,
                         enResourceType resourceType, bool* isInit = nullptr,
                         std::string_view reservePrefabFullPath = {}) {
        return GetGameObject(prefabFullPath, pos, rot, true, resourceType, isInit,
                             reservePrefabFullPath);
    }
    /// These turn a reused instance back to no rotation, and leave a new one as its template.
    Record GetGameObject(std::string_view prefabFullPath, Vec3 pos, enResourceType resourceType,
                         bool* isInit = nullptr, std::string_view reservePrefabFullPath = {}) {
        return GetGameObject(prefabFullPath, pos, kNoRotation, false, resourceType, isInit,
                             reservePrefabFullPath);
    }
    Record GetGameObject(std::string_view prefabFullPath, enResourceType resourceType,
                         bool* isInit = nullptr, std::string_view reservePrefabFullPath = {}) {
        return GetGameObject(prefabFullPath, Vec3(0), kNoRotation, false, resourceType, isInit,
                             reservePrefabFullPath);
    }

    /// A new instance, handed to the caller and in no queue; null if the template is missing.
    Record CreateGameObject(std::string_view prefabFullPath, Vec3 pos, Quat rot, bool useRotation,
                            enResourceType resourceType, std::string_view prefabKey);
    /// Makes sure that at least `amount` instances of the path wait in its queue.
    void PrepareGameObject(std::string_view prefabFullPath, enResourceType resourceType, int amount,
                           bool assertNull = true);

    /// Puts the instance back; it comes out again with `isInit` false. A record that waits
    /// already, or whose queue has gone, is left alone.
    void RecycleGameObject(const Record& record) { _RecycleGameObject(record, false); }
    /// The same, and it comes out again with `isInit` true.
    void RecyclePreparedGameObject(const Record& record) { _RecycleGameObject(record, true); }
    void _RecycleGameObject(const Record& record, bool setIsInit);
    /// Recycles after so many milliseconds of game time, first calling the callback.
    void RecycleGameObjectDelay(const Record& record, int delayMillSeconds,
                                OnDelayRecycleDelegate callback = nullptr,
                                std::vector<float> objSize = {}, std::vector<Vec3> objScale = {});

    /// Destroys every waiting instance at the next update.
    void ClearPooledObjects();
    /// Recycles at once whatever waits for a delayed recycle, without the callbacks.
    void ClearDelayRecycleObjectsSync();

    /// The record of an instance, by the instance's id.
    Record GetPooledGameScript(int instanceId, bool check = false) const;
    /// The instance's component of class T, found once and then kept, and added if `autoAdd`.
    /// One component is kept per instance, whatever class is asked for.
    template <std::derived_from<Component> T>
    Ref<T> GetCachedComponent(const Record& record, bool autoAdd = false);
    void UpdateParticleChecker(int) {}

    /// Runs the delayed recycles that are due and a requested clear.
    void Update();

    /// Idle instances of the path.
    int PooledCount(std::string_view prefabFullPath) const;
    const Ref<Node>& PoolRoot() const { return m_poolRoot; }

    bool UseLODObjects = false;
    /// Pool updates so far.
    static inline int s_frameCounter = 0;

protected:
    /// Makes the node "Pool", under "SceneRoot" if there is one.
    void Init() override;

private:
    struct stDelayRecycle {
        Record recycleObj;
        /// In milliseconds of game time.
        int recycleTime = 0;
        std::vector<float> objSize;
        std::vector<Vec3> objScale;
        OnDelayRecycleDelegate callback;
    };

    /// Game time in whole milliseconds.
    static int NowMilliseconds();
    static int KeyOf(std::string_view path);
    std::deque<Record>* QueueOf(std::string_view path);
    Record TakeFrom(std::deque<Record>& queue);
    void Wait(std::deque<Record>& queue, const Record& record);
    void RunDueRecycles();
    void ExecuteClearPooledObjects();

    DictionaryView<int, std::deque<Record>> m_pooledGameObjectMap;
    DictionaryView<int, Ref<Component>> m_componentMap;
    DictionaryView<int, Record> m_objectScriptMap;
    std::list<stDelayRecycle> m_delayRecycle;
    Ref<Node> m_poolRoot;
    bool m_clearPooledObjects = false;
    int m_clearPooledObjectsExecuteFrame = 0;
};

template <std::derived_from<Component> T>
Ref<T> CGameObjectPool::GetCachedComponent(const Record& record, bool autoAdd) {
    if (!record || !record->gameObject) return {};
    const int id = record->gameObject->InstanceId();
    Ref<Component> cached;
    if (!m_componentMap.TryGetValue(id, cached) || (autoAdd && !cached)) {
        Ref<T> found = record->gameObject->GetComponent<T>();
        if (!found && autoAdd) found = record->gameObject->AddComponent<T>();
        cached = found;
        m_componentMap.Set(id, cached);
        if (!found) return {};
    }
    return cached.As<T>();
}

}  // namespace plume
