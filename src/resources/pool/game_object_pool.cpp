/*
 * Hands out instances from one queue per template path and makes a new one only when no live
 * instance waits. A record leaves its queue in `TakeFrom` and enters it through `Wait`, which keep
 * `m_waiting` in step with the queue. Delayed recycles and clears are only noted when asked for,
 * and `Update` carries them out. A clear drops the queues themselves, so an instance that is out
 * at that moment is not taken back until its path has been requested or prepared again.
 */
#include "resources/pool/game_object_pool.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "framework/core/framework_log.h"
#include "framework/strings/string_extension.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/asset_tag.h"

namespace plume {

namespace {

constexpr std::string_view kPoolRootName = "Pool";
constexpr std::string_view kSceneRootName = "SceneRoot";

}  // namespace

void CGameObjectPool::Init() {
    m_poolRoot = Node::Create(std::string(kPoolRootName));
    if (const Ref<Node> sceneRoot = Scene::Instance().FindByName(kSceneRootName)) {
        m_poolRoot->SetParent(sceneRoot, Keep::World);
    }
}

int CGameObjectPool::NowMilliseconds() {
    // The cast drops the fraction: 1.2345 seconds give 1234.
    return static_cast<int>(static_cast<float>(Time::GameTime()) * 1000.F);
}

int CGameObjectPool::KeyOf(std::string_view path) {
    return StringExtension::JavaHashCodeIgnoreCase(path);
}

std::deque<CGameObjectPool::Record>* CGameObjectPool::QueueOf(std::string_view path) {
    const int key = KeyOf(path);
    // A missing queue gives null and is not created here, which is how `_RecycleGameObject`
    // notices that a clear has removed it.
    return m_pooledGameObjectMap.ContainsKey(key) ? &m_pooledGameObjectMap[key] : nullptr;
}

CGameObjectPool::Record CGameObjectPool::TakeFrom(std::deque<Record>& queue) {
    // An instance can be destroyed by others while it waits, which leaves `gameObject` empty. Such
    // records are dropped and the search goes on, oldest first, so the queue may be used up
    // without a result.
    while (!queue.empty()) {
        Record record = std::move(queue.front());
        queue.pop_front();
        record->m_waiting = false;
        if (record->gameObject) return record;
    }
    return nullptr;
}

void CGameObjectPool::Wait(std::deque<Record>& queue, const Record& record) {
    queue.push_back(record);
    record->m_waiting = true;
}

CGameObjectPool::Record CGameObjectPool::GetGameObject(std::string_view prefabFullPath, Vec3 pos,
                                                       Quat rot, bool useRotation,
                                                       enResourceType resourceType, bool* isInit,
                                                       std::string_view reservePrefabFullPath) {
    if (isInit) *isInit = false;
    if (prefabFullPath.empty()) return nullptr;
    const int key = KeyOf(prefabFullPath);
    // The queue is made even though nothing waits in it yet: recycling only looks queues up, so
    // without this the new instance could not come back.
    if (!m_pooledGameObjectMap.ContainsKey(key)) m_pooledGameObjectMap.Add(key, {});
    Record record = TakeFrom(m_pooledGameObjectMap[key]);
    // The reserve path only lends an instance that already waits; a new one is made from the
    // requested path. A lent record keeps its own `m_prefabKey` and so returns to the reserve
    // queue.
    if (!record && UseLODObjects && !reservePrefabFullPath.empty()) {
        if (std::deque<Record>* reserve = QueueOf(reservePrefabFullPath))
            record = TakeFrom(*reserve);
    }
    if (record) {
        // A waiting instance is inactive, and `OnGet` activates it only after it has been placed,
        // so it never shows at its old position. The scale is restored because the last user may
        // have changed it.
        record->gameObject->SetParent(nullptr, Keep::World);
        record->gameObject->SetPosition(pos);
        record->gameObject->SetRotation(rot);
        record->gameObject->SetLocalScale(record->m_defaultScale);
    } else {
        record =
            CreateGameObject(prefabFullPath, pos, rot, useRotation, resourceType, prefabFullPath);
        if (!record) return nullptr;
    }
    // The flag is read but not reset here; the next recycle sets it anew.
    if (isInit) *isInit = record->m_isInit;
    record->OnGet();
    return record;
}

CGameObjectPool::Record CGameObjectPool::CreateGameObject(std::string_view prefabFullPath, Vec3 pos,
                                                          Quat rot, bool useRotation,
                                                          enResourceType,
                                                          std::string_view prefabKey) {
    std::shared_ptr<AB::CAsset> asset;
    if (AB::ABSystem* system = AB::ABSystem::Instance()) {
        asset = system->LoadImme(AB::AbTag::Null, AB::enResType::ePrefab, prefabFullPath);
    }
    Ref<Node> instance;
    if (asset) {
        instance = useRotation ? asset->Instantiate(pos, rot) : asset->Instantiate();
        // Without `useRotation` the instance keeps the rotation of its template, and only the
        // position is set.
        if (instance && !useRotation) instance->SetPosition(pos);
    }
    LOG::Assert(static_cast<bool>(instance));
    if (!instance) return nullptr;
    auto record = std::make_shared<CPooledGameObject>();
    record->Initialize(std::string(prefabKey), instance, std::move(asset));
    // `Initialize` has to come first, as it gathers the components that `OnCreate` calls.
    record->OnCreate();
    m_objectScriptMap.Set(instance->InstanceId(), record);
    return record;
}

void CGameObjectPool::PrepareGameObject(std::string_view prefabFullPath,
                                        enResourceType resourceType, int amount, bool assertNull) {
    const int key = KeyOf(prefabFullPath);
    if (!m_pooledGameObjectMap.ContainsKey(key)) m_pooledGameObjectMap.Add(key, {});
    std::deque<Record>& queue = m_pooledGameObjectMap[key];
    // Records that already wait count towards the amount: with 5 asked for and 2 waiting, 3 are
    // made. A failed creation uses up its turn as well, so a missing template cannot keep the loop
    // running.
    for (int missing = amount - static_cast<int>(queue.size()); missing > 0; --missing) {
        const Record record = CreateGameObject(prefabFullPath, Vec3(0), kNoRotation, false,
                                               resourceType, prefabFullPath);
        if (assertNull) {
            LOG::Assert(record != nullptr, "Failed Create Game object from \"{0}\"",
                        std::string(prefabFullPath));
        }
        if (!record) continue;
        Wait(queue, record);
        record->gameObject->SetParent(m_poolRoot, Keep::World);
        // The record still has `m_isInit` true from `Initialize`, so its first hand-out reports it
        // as prepared.
        record->OnPrepare();
    }
}

void CGameObjectPool::_RecycleGameObject(const Record& record, bool setIsInit) {
    // A record recycled twice would wait twice in its queue and go to two users.
    if (!record || record->m_waiting) return;
    std::deque<Record>* queue = QueueOf(record->m_prefabKey);
    if (!queue) return;
    // Marked as waiting before the components hear of the recycle, so that one of them recycling
    // the same record again is turned away by the check above.
    Wait(*queue, record);
    record->OnRecycle();
    if (record->gameObject) record->gameObject->SetParent(m_poolRoot, Keep::World);
    record->m_isInit = setIsInit;
}

void CGameObjectPool::RecycleGameObjectDelay(const Record& record, int delayMillSeconds,
                                             OnDelayRecycleDelegate callback,
                                             std::vector<float> objSize,
                                             std::vector<Vec3> objScale) {
    // The delay becomes a fixed due time: 300 ms asked for at 5000 is due at 5300.
    stDelayRecycle entry{record, delayMillSeconds + NowMilliseconds(), std::move(objSize),
                         std::move(objScale), std::move(callback)};
    // After the last one due strictly earlier, so that among those due together the latest
    // comes first.
    auto place = m_delayRecycle.end();
    while (place != m_delayRecycle.begin()) {
        const auto before = std::prev(place);
        // With entries due at 100, 200 and 200, a new one due at 200 goes right behind the 100.
        if (before->recycleTime < entry.recycleTime) break;
        place = before;
    }
    m_delayRecycle.insert(place, std::move(entry));
}

void CGameObjectPool::RunDueRecycles() {
    const int now = NowMilliseconds();
    while (!m_delayRecycle.empty()) {
        stDelayRecycle& entry = m_delayRecycle.front();
        // An entry without a record is dropped whether it is due or not, and its callback is not
        // called.
        if (!entry.recycleObj) {
            m_delayRecycle.pop_front();
            continue;
        }
        // The list is sorted by due time, so the first entry that is not due ends the pass.
        if (entry.recycleTime > now) return;
        // The entry is taken off the list before its callback runs, so the callback may add
        // delayed recycles or clear them without touching the one in progress.
        const stDelayRecycle due = std::move(entry);
        m_delayRecycle.pop_front();
        due.callback(due.recycleObj.get(), due.objSize, due.objScale);
        _RecycleGameObject(due.recycleObj, false);
    }
}

void CGameObjectPool::ClearDelayRecycleObjectsSync() {
    // The list is emptied before the loop, so a delayed recycle requested by a component during it
    // goes into the new list and stays there.
    for (const stDelayRecycle& entry : std::exchange(m_delayRecycle, {})) {
        _RecycleGameObject(entry.recycleObj, false);
    }
}

void CGameObjectPool::ClearPooledObjects() {
    // A second request before the clear has run changes nothing. One made while the counter is at
    // 7 runs in the update that raises it to 8.
    if (m_clearPooledObjects) return;
    m_clearPooledObjects = true;
    m_clearPooledObjectsExecuteFrame = s_frameCounter + 1;
}

void CGameObjectPool::ExecuteClearPooledObjects() {
    // Comes first so that these instances reach their queues and are destroyed with the rest; once
    // the queues are gone they would be left over.
    ClearDelayRecycleObjectsSync();
    m_componentMap.Clear();
    m_objectScriptMap.Clear();
    for (auto& [key, queue] : m_pooledGameObjectMap) {
        for (const Record& record : queue) {
            record->m_waiting = false;
            record->UnInitialize();
        }
    }
    m_pooledGameObjectMap.Clear();
}

void CGameObjectPool::Update() {
    ++s_frameCounter;
    RunDueRecycles();
    if (m_clearPooledObjects && m_clearPooledObjectsExecuteFrame == s_frameCounter) {
        // Reset before the clear runs, so that a request made by a component during it is kept for
        // the next update.
        m_clearPooledObjects = false;
        ExecuteClearPooledObjects();
    }
}

CGameObjectPool::Record CGameObjectPool::GetPooledGameScript(int instanceId, bool) const {
    Record record;
    // Finds instances that are in use as well as waiting ones, since recycling does not remove
    // them from this map; a clear forgets both.
    m_objectScriptMap.TryGetValue(instanceId, record);
    return record;
}

int CGameObjectPool::PooledCount(std::string_view prefabFullPath) const {
    const int key = KeyOf(prefabFullPath);
    return m_pooledGameObjectMap.ContainsKey(key)
               ? static_cast<int>(m_pooledGameObjectMap[key].size())
               : 0;
}

}  // namespace plume
