#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "resources/assets/bundle_config.h"
#include "resources/assets/load_task.h"

namespace plume {
class BundleFile;
}

namespace plume::AB {

class ABLoader;
class CBundle;

/// Receives the finished bundle task.
using BundleCallback = Delegate<void(CBundle*)>;

/// The load of one bundle file, with the tasks of the bundles that it needs, shared by the
/// assets that come from it and by its dependants, and counted by them: the last release queues
/// it for the sweep of its context, which unloads it. Asynchronous loads are pumped by `ABMgr`,
/// dependencies first, at most `MAX_BUNDLE_ASYNC_NUM` files at a time. Main thread only.
class CBundle final : public AbTask {
public:
    CBundle();
    ~CBundle() override;

    /// The task of the entry's bundle in the context: the cached one, or a new one. Null for no
    /// entry; for an immediate load while the transport is not `eFile` (a bundle must be
    /// preloaded to be used at once); and for a bundle whose dependencies lead back to it. The
    /// last two are logged as errors.
    static std::shared_ptr<CBundle> Get(AbWork& context, const AbResItem* item, bool isLoadImme);

    bool Update() override;
    bool IsDone(bool bRecursively = true) const override;
    /// Whether the own file has been fetched, and with recursion that of each dependency.
    bool IsAsyncComplete(bool bRecursively) const;
    float Progress(bool bRecursively = true) const override;
    void Retain(const Referencer& referencer) override;
    /// The last referencer releases the dependencies (with recursion) and queues the task.
    void Release(const Referencer& referencer, bool bRecursively = true) override;
    void DoneInvoke() override;
    /// "[AB.CBundle]" + the entry's file name.
    std::string ToString() const override;

    void AddCall(BundleCallback callback);
    /// Forgets the opened file; objects made from it stay.
    void Unload(bool unloadAllLoadedObjects);
    int retainCount() const { return static_cast<int>(mReferenceSet.size()); }
    std::vector<Referencer> GetReferenceSet() const {
        return {mReferenceSet.begin(), mReferenceSet.end()};
    }
    /// Adds the task and, the first time, its dependencies.
    void AddToMap(std::set<CBundle*>& set);
    bool CheckRefObj(const Referencer& referencer) const;

    bool IsLoadImme = false;
    /// The opened file, or null.
    std::shared_ptr<BundleFile> assetbundle;
    std::vector<std::shared_ptr<CBundle>> dependencyList;
    bool m_IsAsyncComplete = false;

private:
    void InitBundle(AbWork& context, const AbResItem& item, bool immediate);
    void InitImmeBundle(AbWork& context, const AbResItem& item);
    void InitAsyncBundle(AbWork& context, const AbResItem& item);
    void LoadDependency(bool immediate);
    void OnLoadFinish();
    void Clear() override;

    std::vector<BundleCallback> onDoneCallback;
    std::set<Referencer> mReferenceSet;
    std::unique_ptr<ABLoader> loader;
};

}  // namespace plume::AB
