#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/delegate.h"
#include "resources/assets/asset_task.h"
#include "resources/assets/bundle_config.h"
#include "resources/assets/resource_kind.h"

namespace plume::AB {

class AssetLoader;
class CBundle;

/// A resource context: the cache of asset tasks by key, the keys that lost their last holder,
/// and the two loads. A name that begins with "assets/" lies in a bundle file, which the
/// context finds through its bundle configuration; every other name is a built-in resource.
/// Main thread only.
class AbWork {
public:
    /// `rootPath` gets a "/" at its end unless it has one.
    explicit AbWork(std::string rootPath);
    virtual ~AbWork();
    AbWork(const AbWork&) = delete;
    AbWork& operator=(const AbWork&) = delete;

    /// Loads at once. A name that was loaded before, as the same kind, gives the same task, and a
    /// missing resource a done task without an object; a bundle name that no bundle configuration
    /// knows gives none. `isAbRes` is not used: the name decides.
    virtual std::shared_ptr<CAsset> LoadImme(std::string_view refTag, enResType resType,
                                             std::string_view strAssetName, bool isAbRes = false);
    /// Starts a load that the pump of `ABMgr` completes; `finishFunc` gets the task when it is
    /// done, at once if it is done already, and null for a name that cannot be loaded.
    virtual std::shared_ptr<CAsset> LoadAsync(std::string_view refTag, enResType resType,
                                              std::string_view strAssetName,
                                              AssetCallback finishFunc = nullptr,
                                              bool isAbRes = false);

    /// Returns to their pool the tasks whose keys were queued and that still have no holder and
    /// are done, and forgets the other keys, but for those of tasks that the pump still holds,
    /// which wait for the next sweep. `ABSystem` runs it at most every 5 seconds.
    void Sweep();

    const std::string& rootPath() const { return m_rootPath; }
    /// The task cached under the key, or null.
    std::shared_ptr<CAsset> Cached(const std::string& key) const;
    int CachedCount() const { return static_cast<int>(assetCache.size()); }

    /// Keys whose tasks lost their last holder; one may be queued more than once.
    std::vector<std::string> removeAssetKeys;
    /// The bundle configuration; none until one is loaded, which the game's flow never does,
    /// so that no bundle name resolves.
    std::shared_ptr<const AbResConfig> resConfig;
    /// Bundle tasks by hashed file name.
    std::unordered_map<std::string, std::shared_ptr<CBundle>> bundleCache;
    /// Hashed names of bundle tasks that lost their last holder. Names rather than entries, so
    /// that a configuration replaced meanwhile leaves nothing dangling.
    std::vector<std::string> removeBundleKeys;

protected:
    /// The configuration entry of the bundle file that holds the asset; null, logged, without
    /// one, and null while no configuration is loaded.
    virtual const AbResItem* FindConfigItem(std::string_view assetName) const;
    /// The loader of an asset inside a bundle file.
    virtual std::unique_ptr<AssetLoader> MakeBundleLoader(CAsset& asset);

private:
    friend class CAsset;
    friend class CBundle;

    /// The lower-cased name and the key of a load.
    struct Names {
        std::string assetName;
        std::string key;
        bool bundleName;
    };
    static Names NamesOf(enResType resType, std::string_view strAssetName);
    std::shared_ptr<CAsset> MakeTask(const Names& names, enResType resType, bool immediate,
                                     const AbResItem* item);
    static void AddTag(std::string_view refTag, const std::shared_ptr<CAsset>& asset);

    std::string m_rootPath;
    std::unordered_map<std::string, std::shared_ptr<CAsset>> assetCache;
};

/// A resource context that can fetch its bundle configuration. The UI context is one, with the
/// root "ui/".
class AbResBundle final : public AbWork {
public:
    using AbWork::AbWork;

    /// Tries up to `kConfigTries` times to fetch the configuration bundle
    /// `AbUtility::abUri()` + "ui/" + `strAssetName`, in a routine of `ABMgr`. On success the
    /// first configuration in it becomes `resConfig`; `callback` gets whether one was taken, so a
    /// bundle without one, or that cannot be fetched, gives false and keeps the old one.
    void LoadBundleConfig(std::string strAssetName, Delegate<void(bool)> callback);

    static constexpr int kConfigTries = 5;
};

}  // namespace plume::AB
