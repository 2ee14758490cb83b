/*
 * Drives the asset cache from the engine's component calls. Load requests pass straight through to
 * the UI context, while the pump advances the tasks it finds in the shared list `abAsyncLoadList`
 * and runs their callbacks once they are done. Tags hold tasks as referencers, one hold per tag
 * and task, until they are removed or cleared. Apart from the pump, a timed sweep at fixed steps
 * and an explicit `GC` let the context drop what is no longer held.
 */
#include "resources/assets/asset_system.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "engine/content/resources.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/render/shader.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "framework/core/framework_log.h"
#include "framework/pools/class_pool.h"
#include "framework/shell/game_utility.h"
#include "resources/assets/bundle_task.h"
#include "resources/assets/ui_resources.h"

namespace plume::AB {

namespace {

/// The tag under which the manager keeps the task pools for the whole run.
constexpr std::string_view kPoolTag = "ABManager";
/// The pump rests in frames whose number this divides.
constexpr int kPumpRestEvery = 6;

}  // namespace

// `Init` runs last, so an override finds the pools retained, the instance registered and
// `isUseAssetBundle` set.
void ABMgr::Created() {
    BasePool<CAsset>::Retain(kPoolTag);
    BasePool<CBundle>::Retain(kPoolTag);
    s_instance = this;
    // Loads need it whatever scene is shown.
    Scene::Instance().KeepAcrossScenes(GetNode());
    isUseAssetBundle = !GameUtility::isEditorMode();
    Init();
}

void ABMgr::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("isDebug", isDebug);
}

void ABMgr::Tick() {
    Pump();
}

// Only time outside callbacks counts: `spent` collects it up to each callback, and `started` is
// set anew after it. With 300 ms of updates, a 2000 ms callback and 100 ms more, the sum is 400 ms
// and the pass goes on. The limit is tested after a task has been advanced, so a pass with waiting
// tasks moves at least one. The next pass begins again at index 0.
void ABMgr::Pump() {
    using Clock = std::chrono::steady_clock;
    Clock::duration spent{0};
    Clock::time_point started = Clock::now();
    std::size_t index = 0;
    while (index < abAsyncLoadList.size()) {
        // A copy of the pointer, because the erase below drops the list's own hold before the
        // callbacks run.
        const std::shared_ptr<AbTask> task = abAsyncLoadList[index];
        if (!task->Update() && task->IsDone(true)) {
            // Erasing moves the next task into this index, so `index` stays. It comes before
            // `DoneInvoke` because a callback may change the list, which would make the position
            // stale.
            abAsyncLoadList.erase(abAsyncLoadList.begin() + static_cast<std::ptrdiff_t>(index));
            spent += Clock::now() - started;
            task->DoneInvoke();
            started = Clock::now();
        } else {
            ++index;
        }
        const double milliseconds =
            std::chrono::duration<double, std::milli>(spent + (Clock::now() - started)).count();
        if (milliseconds > kPumpBudgetMs) {
            LOG::Error(fmt::format("加载时间过长:index={} use time={}ms,op = {}", index,
                                   static_cast<long long>(milliseconds), task->ToString()));
            return;
        }
    }
}

bool ABMgr::IsPumping(const AbTask& task) const {
    return std::any_of(abAsyncLoadList.begin(), abAsyncLoadList.end(),
                       [&](const std::shared_ptr<AbTask>& held) { return held.get() == &task; });
}

void ABMgr::AddAssetTag(std::string_view tag, const std::shared_ptr<CAsset>& asset) {
    if (tag.empty() || !asset) return;
    auto found = assetTagMap.find(tag);
    if (found == assetTagMap.end()) found = assetTagMap.try_emplace(std::string(tag)).first;
    // The set decides whether to retain: adding the same task twice under a tag inserts once and
    // so retains once, matching the single release on removal.
    if (found->second.insert(asset).second) asset->Retain(ReferencerOf(tag));
}

// The tag stays in the map even when its set becomes empty; `TaggedCount` then gives 0, as for an
// unknown tag.
void ABMgr::RemoveAssetTag(std::string_view tag, const std::shared_ptr<CAsset>& asset) {
    const auto found = assetTagMap.find(tag);
    if (found == assetTagMap.end() || !asset) return;
    if (found->second.erase(asset) > 0) asset->Release(ReferencerOf(tag), true);
}

void ABMgr::ClearAssetTag(std::string_view tag) {
    const auto found = assetTagMap.find(tag);
    if (found == assetTagMap.end()) return;
    // The set is moved out and the tag erased before any release, so a release that leads back to
    // the tag map cannot disturb this loop. The local set also keeps the tasks alive until the
    // loop ends.
    const std::set<std::shared_ptr<CAsset>> assets = std::move(found->second);
    assetTagMap.erase(found);
    for (const std::shared_ptr<CAsset>& asset : assets) {
        if (!asset) {
            LOG::Error("CAsset为空:" + std::string(tag));
            continue;
        }
        asset->Release(ReferencerOf(tag), true);
    }
}

int ABMgr::TaggedCount(std::string_view tag) const {
    const auto found = assetTagMap.find(tag);
    return found == assetTagMap.end() ? 0 : static_cast<int>(found->second.size());
}

std::shared_ptr<const Shader> ABMgr::FindShader(std::string_view name) {
    return Shader::Find(name);
}

// Only logs; the caller's load is not stopped and the name is not changed.
void ABMgr::EditorAssertLoadAb(std::string_view assetName) const {
    if (assetName.find('\\') != std::string_view::npos) {
        LOG::Error("asset name路径分隔符必须为[/]");
    }
}

namespace {

/// The UI context lives as long as the engine, so that the templates it caches, canvases and
/// all, go before what the engine leaves behind at exit.
class UiContext final : public Service<UiContext> {
public:
    AbUISystem context;
};

}  // namespace

AbUISystem& ABSystem::ui() {
    return UiContext::Instance().context;
}

// The base goes first, so `ABMgr::Instance()` is set before `ABSystem::Instance()`.
void ABSystem::Created() {
    ABMgr::Created();
    s_system = this;
}

void ABSystem::Tick() {
    // Frames 6, 12 and 18 are skipped, for example, while 7 to 11 pump.
    if (Time::FrameCount() % kPumpRestEvery == 0) return;
    Pump();
}

void ABSystem::FixedTick() {
    const double now = Time::RealTime();
    // `lastProcessTime` starts at 0, so the first sweep comes once real time reaches 5 seconds.
    // `GC` leaves this time alone and does not delay the next timed sweep.
    if (now - lastProcessTime < kSweepIntervalSeconds) return;
    lastProcessTime = now;
    ui().bundle.Sweep();
}

void ABSystem::GC() {
    // The sweep goes first: a task shares ownership of its object, so the object stays in use for
    // as long as the task keeps it.
    ui().bundle.Sweep();
    Resources::ReleaseUnused();
}

std::shared_ptr<CAsset> ABSystem::LoadImme(std::string_view refTag, enResType resType,
                                           std::string_view strAssetName, bool isAbRes) {
    return ui().bundle.LoadImme(refTag, resType, strAssetName, isAbRes);
}

std::shared_ptr<CAsset> ABSystem::LoadAsync(std::string_view refTag, enResType resType,
                                            std::string_view strAssetName, AssetCallback finishFunc,
                                            bool isAbRes) {
    return ui().bundle.LoadAsync(refTag, resType, strAssetName, std::move(finishFunc), isAbRes);
}

}  // namespace plume::AB
