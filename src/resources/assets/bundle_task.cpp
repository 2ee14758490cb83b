/*
 * Loads a bundle along with the bundles it depends on and keeps count of who holds it. Get hands
 * out one task per hashed file name through the context's bundleCache; a new task registers itself
 * there, then gets and retains its dependencies. An immediate task is finished when it is created,
 * while an asynchronous one advances through Update, sharing a global count of transfer slots with
 * the others. When the last referencer leaves, Release queues the name, and the context's sweep
 * unloads the task and hands it to the pool, where Clear resets it.
 */
#include "resources/assets/bundle_task.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include <fmt/core.h>

#include "engine/content/bundle_file.h"
#include "framework/core/framework_log.h"
#include "framework/pools/class_pool.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/bundle_loader.h"
#include "resources/assets/resource_context.h"

namespace plume::AB {

namespace {

/// An immediate load that takes longer than this is logged.
constexpr std::chrono::milliseconds kSlowImmediateLoad{500};

// eWeb leaves the switch for the final return, which also serves a value outside the enumerators,
// so the result is never null.
std::unique_ptr<ABLoader> MakeLoader() {
    switch (AbUtility::loadType) {
        case enLoadType::eFile:
            return std::make_unique<ABLoader_File>();
        case enLoadType::eWWW:
            return std::make_unique<ABLoader_WWW>();
        case enLoadType::eWeb:
            break;
    }
    return std::make_unique<ABLoader_Web>();
}

/// Whether following the dependencies of `item` through `config` leads back to `target`.
bool LeadsTo(const AbResConfig& config, const AbResItem& item, const AbResItem& target,
             std::set<const AbResItem*>& seen) {
    for (const std::string& name : item.dependencyList) {
        const auto& files = config.abFileMap();
        const auto found = files.find(name);
        // A name without an entry cannot continue a loop; LoadDependency skips such names too.
        if (found == files.end()) continue;
        if (found->second == &target) return true;
        // Each entry is followed once. With target A and the chain A, B, C, B, the second B is
        // already in the set, so the walk ends although that loop never touches A.
        if (seen.insert(found->second).second && LeadsTo(config, *found->second, target, seen)) {
            return true;
        }
    }
    return false;
}

}  // namespace

CBundle::CBundle() = default;
CBundle::~CBundle() = default;

// The result is not retained; that is left to the caller. A cached task is returned however it was
// started, so an immediate request can receive one that is still loading.
std::shared_ptr<CBundle> CBundle::Get(AbWork& context, const AbResItem* item, bool isLoadImme) {
    if (!item) return nullptr;
    if (const auto found = context.bundleCache.find(item->fileHashName);
        found != context.bundleCache.end()) {
        return found->second;
    }
    // This comes after the cache lookup, so an immediate request still succeeds in the web modes
    // once the bundle has been preloaded.
    if (isLoadImme && AbUtility::loadType != enLoadType::eFile) {
        LOG::Error("Web AssetBundle不支持即时加载,缺少预加载资源:" + item->filename);
        return nullptr;
    }
    if (item->config) {
        // The check has to precede the creation of the task, because creating it calls Get for
        // each dependency. If A needs B and B needs A, the walk from A finds A again through B and
        // Get gives null.
        std::set<const AbResItem*> seen;
        if (LeadsTo(*item->config, *item, *item, seen)) {
            // A loop would hold its bundles for good and never let them be swept.
            LOG::Error("ab依赖循环:" + item->filename);
            return nullptr;
        }
    }
    std::shared_ptr<CBundle> task = ClassPool<CBundle>::Pop();
    if (isLoadImme) {
        task->InitImmeBundle(context, *item);
    } else {
        task->InitAsyncBundle(context, *item);
    }
    return task;
}

void CBundle::InitBundle(AbWork& context, const AbResItem& item, bool immediate) {
    woker = &context;
    IsLoadImme = immediate;
    // Keeps this configuration alive for the task even if a later download replaces the context's
    // resConfig.
    abConfig = context.resConfig;
    abConfigItem = &item;
    // The map's pointer keeps the task alive without any referencer until the sweep erases it.
    context.bundleCache[item.fileHashName] = std::static_pointer_cast<CBundle>(shared_from_this());
}

void CBundle::InitImmeBundle(AbWork& context, const AbResItem& item) {
    const auto started = std::chrono::steady_clock::now();
    // An asynchronous dependant waits for this flag in Update; left false, it would wait forever
    // for a bundle that was loaded immediately.
    m_IsAsyncComplete = true;
    InitBundle(context, item, true);
    LoadDependency(true);
    ABLoader_File file;
    file.Load(item);
    assetbundle = file.GetAssetBundle(strError);
    OnLoadFinish();
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    if (spent > kSlowImmediateLoad) {
        LOG::Error(
            fmt::format("加载ab文件时间过长:{}ms,filename={}", spent.count(), item.filename));
    }
}

void CBundle::InitAsyncBundle(AbWork& context, const AbResItem& item) {
    InitBundle(context, item, false);
    if (ABMgr* manager = ABMgr::Instance()) {
        auto& list = manager->abAsyncLoadList;
        // The own task goes in before LoadDependency runs, and each new dependency then inserts
        // itself ahead: for A needing B the list becomes B, A.
        list.insert(list.begin(), std::static_pointer_cast<AbTask>(shared_from_this()));
    }
    LoadDependency(false);
}

void CBundle::LoadDependency(bool immediate) {
    if (!abConfigItem || !abConfigItem->config || !woker) return;
    for (const std::string& name : abConfigItem->dependencyList) {
        const AbResItem* item = abConfigItem->config->GetConfigItemByAbName(name);
        if (!item) continue;
        std::shared_ptr<CBundle> dependency = Get(*woker, item, immediate);
        if (!dependency) continue;
        // The file name is the referencer, and Release must pass the same text to take this hold
        // back.
        dependency->Retain(ReferencerOf(abConfigItem->filename));
        dependencyList.push_back(std::move(dependency));
    }
}

// Moves through waiting for a slot, fetching, waiting for the dependencies, and finishing. The
// call that finishes still returns true; the next one returns false.
bool CBundle::Update() {
    if (IsLoadImme || IsDone(true)) return false;
    if (!loader) {
        if (cur_bundle_async_num >= MAX_BUNDLE_ASYNC_NUM) return true;
        ++cur_bundle_async_num;
        loader = MakeLoader();
        loader->Load(*abConfigItem);
    }
    if (!loader->IsDone()) return true;
    if (!m_IsAsyncComplete) {
        m_IsAsyncComplete = true;
        // The slot is given back once the own file is fetched, not when the task is finished.
        // Otherwise four bundles waiting for their dependencies could hold all four slots, and
        // those dependencies could never start.
        --cur_bundle_async_num;
    }
    const bool dependenciesFetched = std::all_of(dependencyList.begin(), dependencyList.end(),
                                                 [](const std::shared_ptr<CBundle>& dependency) {
                                                     return dependency->IsAsyncComplete(true);
                                                 });
    if (!dependenciesFetched) return true;
    std::string error;
    assetbundle = loader->GetAssetBundle(error);
    loader.reset();
    strError = std::move(error);
    OnLoadFinish();
    return true;
}

// Done includes failed: OnLoadFinish sets mIsDone with or without a bundle, so a failure ends the
// wait as well.
bool CBundle::IsDone(bool bRecursively) const {
    if (IsLoadImme) return true;
    if (mIsDone || !strError.empty()) return true;
    if (!assetbundle) return false;
    if (!bRecursively) return true;
    return std::all_of(dependencyList.begin(), dependencyList.end(),
                       [](const std::shared_ptr<CBundle>& d) { return d->IsDone(false); });
}

bool CBundle::IsAsyncComplete(bool bRecursively) const {
    if (!m_IsAsyncComplete) return false;
    if (!bRecursively) return true;
    // Looks one level down only, at the direct dependencies' own flags.
    return std::all_of(dependencyList.begin(), dependencyList.end(),
                       [](const std::shared_ptr<CBundle>& d) { return d->m_IsAsyncComplete; });
}

float CBundle::Progress(bool bRecursively) const {
    if (IsLoadImme || IsDone(bRecursively)) return 1;
    if (!loader) return 0;
    float sum = loader->GetProgress();
    if (!bRecursively) return sum;
    for (const std::shared_ptr<CBundle>& dependency : dependencyList) {
        sum += dependency->Progress(false);
    }
    // The own file and each direct dependency weigh the same: 0.5 for the file with dependencies
    // at 1 and 0 gives 1.5 / 3 = 0.5.
    return sum / static_cast<float>(dependencyList.size() + 1);
}

void CBundle::Retain(const Referencer& referencer) {
    mReferenceSet.insert(referencer);
}

void CBundle::Release(const Referencer& referencer, bool bRecursively) {
    mReferenceSet.erase(referencer);
    if (!woker || !mReferenceSet.empty()) return;
    if (bRecursively && abConfigItem) {
        for (const std::shared_ptr<CBundle>& dependency : dependencyList) {
            dependency->Release(ReferencerOf(abConfigItem->filename), false);
        }
    }
    // Nothing is unloaded here. The sweep looks at the count again and skips a bundle retained in
    // between; a name queued twice finds no cache entry the second time.
    if (abConfigItem) woker->removeBundleKeys.push_back(abConfigItem->fileHashName);
}

void CBundle::OnLoadFinish() {
    mIsDone = true;
    if (!assetbundle) {
        LOG::Error(fmt::format("加载bundle失败:{}\n{}|{}", strError,
                               abConfigItem ? abConfigItem->abFilePath() : "",
                               abConfigItem ? abConfigItem->filename : ""));
    }
}

// A finished task calls back at once, inside this call; otherwise the callback waits for
// DoneInvoke.
void CBundle::AddCall(BundleCallback callback) {
    if (!callback) return;
    if (IsDone(true)) {
        callback(this);
    } else {
        onDoneCallback.push_back(std::move(callback));
    }
}

void CBundle::DoneInvoke() {
    if (onDoneCallback.empty()) return;
    // The list is taken out first, so no callback runs twice and the loop is unaffected if a
    // callback changes or clears the task.
    const std::vector<BundleCallback> callbacks = std::exchange(onDoneCallback, {});
    // Holds the task in case a callback drops its last other owner.
    const std::shared_ptr<PoolItem> keep = shared_from_this();
    for (const BundleCallback& callback : callbacks) callback(this);
}

void CBundle::Unload(bool) {
    if (assetbundle) {
        // Objects made from the file own their data, so unloading never pulls them away.
        assetbundle.reset();
        return;
    }
    const std::string name = abConfigItem ? abConfigItem->filename : "";
    // With no opened file, the task has either finished, by failing or by an earlier unload, or is
    // still loading; IsDone(false) picks the message.
    LOG::Error((IsDone(false) ? "ab已经释放过:" : "未加载完释放:") + name);
}

void CBundle::AddToMap(std::set<CBundle*>& set) {
    // Stopping at a task already in the set visits shared dependencies once.
    if (!set.insert(this).second) return;
    for (const std::shared_ptr<CBundle>& dependency : dependencyList) dependency->AddToMap(set);
}

// Only a referencer given as an address can match; a text never does, even the bundle's own name.
bool CBundle::CheckRefObj(const Referencer& referencer) const {
    const auto* holder = std::get_if<const void*>(&referencer);
    if (!holder || *holder != this) return false;
    LOG::Error(
        fmt::format("{}不允许引用自己:{}", abConfigItem ? abConfigItem->filename : "", *holder));
    return true;
}

std::string CBundle::ToString() const {
    return "[AB.CBundle]" + (abConfigItem ? abConfigItem->filename : std::string());
}

void CBundle::Clear() {
    // A loader whose fetch has not been counted as complete still holds a slot. This must run
    // before the loader and the flag are reset, or the global count would stay too high for good.
    if (loader && !m_IsAsyncComplete) --cur_bundle_async_num;
    AbTask::Clear();
    onDoneCallback.clear();
    loader.reset();
    assetbundle.reset();
    IsLoadImme = false;
    m_IsAsyncComplete = false;
    dependencyList.clear();
    mReferenceSet.clear();
}

}  // namespace plume::AB
