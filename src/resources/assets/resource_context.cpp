/*
 * Loads assets by type and name, shares their tasks between requests and clears out those that
 * nobody holds. A request becomes a lower-cased key that is looked up in assetCache; on a miss a
 * new task is made, whose loader depends on the name's prefix and the manager's isUseAssetBundle.
 * Sweep works through the queued keys of released assets and then those of bundles. In bundle mode
 * LoadBundleConfig has to succeed first: without resConfig an uncached "assets/" name has no
 * entry, and its load gives null.
 */
#include "resources/assets/resource_context.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/bundle_file.h"
#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/http_client.h"
#include "engine/scene/routine.h"
#include "framework/core/framework_log.h"
#include "framework/pools/class_pool.h"
#include "resources/assets/asset_loader.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/bundle_task.h"

namespace plume::AB {

namespace {

constexpr std::string_view kBundlePrefix = "assets/";

}  // namespace

AbWork::AbWork(std::string rootPath) : m_rootPath(std::move(rootPath)) {
    // Paths can then be built by appending to the root; an empty root becomes "/".
    if (!m_rootPath.ends_with('/')) m_rootPath += '/';
}

AbWork::~AbWork() = default;

// The type is part of the key, so one name loaded as two types gives two tasks. The prefix is
// tested after lower-casing, so "Assets/UI/Main" counts as a bundle name and its key ends in
// "_assets/ui/main".
AbWork::Names AbWork::NamesOf(enResType resType, std::string_view strAssetName) {
    Names names;
    names.assetName = ToLowerAscii(strAssetName);
    names.key = fmt::format("{}_{}", NameOf(resType), names.assetName);
    names.bundleName = names.assetName.starts_with(kBundlePrefix);
    return names;
}

std::shared_ptr<CAsset> AbWork::Cached(const std::string& key) const {
    const auto found = assetCache.find(key);
    return found == assetCache.end() ? nullptr : found->second;
}

const AbResItem* AbWork::FindConfigItem(std::string_view assetName) const {
    // Null means either that no configuration is loaded yet or that it has no such asset.
    return resConfig ? resConfig->GetConfigItemByAssetName(assetName) : nullptr;
}

std::unique_ptr<AssetLoader> AbWork::MakeBundleLoader(CAsset& asset) {
    return std::make_unique<AssetLoader_AB>(asset);
}

std::shared_ptr<CAsset> AbWork::MakeTask(const Names& names, enResType resType, bool immediate,
                                         const AbResItem* item) {
    ABMgr* manager = ABMgr::Instance();
    if (!manager) {
        // The pools live with the manager, which the first scene carries.
        LOG::Error("资源系统未加载:" + names.assetName);
        return nullptr;
    }
    std::shared_ptr<CAsset> task = ClassPool<CAsset>::Pop();
    std::unique_ptr<AssetLoader> loader;
    // Names outside "assets/" are built-in resources in every mode; the manager's switch decides
    // only between bundles and the editor loader.
    if (!names.bundleName) {
        loader = std::make_unique<AssetLoader_Resources>(*task);
    } else if (manager->isUseAssetBundle) {
        loader = MakeBundleLoader(*task);
    } else {
        loader = std::make_unique<AssetLoader_Editor>(*task);
    }
    task->InitAsset(*this, names.key, resType, names.assetName, immediate, names.bundleName,
                    std::move(loader));
    if (item && manager->isUseAssetBundle) {
        task->abConfig = resConfig;
        task->abConfigItem = item;
        task->bundle = CBundle::Get(*this, item, immediate);
        if (task->bundle) {
            // The asset's key is the referencer, so two assets from one bundle count as two
            // holders and the bundle stays until both have let go.
            task->bundle->Retain(ReferencerOf(task->key));
        } else {
            // The task is still returned, with its bundle left null.
            LOG::Error("获取bundle失败：" + item->filename);
        }
    }
    return task;
}

void AbWork::AddTag(std::string_view refTag, const std::shared_ptr<CAsset>& asset) {
    if (ABMgr* manager = ABMgr::Instance()) manager->AddAssetTag(refTag, asset);
}

std::shared_ptr<CAsset> AbWork::LoadImme(std::string_view refTag, enResType resType,
                                         std::string_view strAssetName, bool) {
    const Names names = NamesOf(resType, strAssetName);
    std::shared_ptr<CAsset> task = Cached(names.key);
    if (!task) {
        const bool bundleMode = ABMgr::Instance() && ABMgr::Instance()->isUseAssetBundle;
        const AbResItem* item = nullptr;
        if (names.bundleName && bundleMode) {
            WriteLog(Severity::Message, "AB:" + names.assetName);
            // The entry is looked up before a task is made, so an unknown name leaves no task
            // behind.
            item = FindConfigItem(names.assetName);
            if (!item) return nullptr;
        }
        task = MakeTask(names, resType, true, item);
        if (!task) return nullptr;
        task->LoadNow();
    }
    // Only a task made above is loaded on the spot. A cached one may come from an unfinished
    // LoadAsync; that is logged, and the task is returned as it is.
    if (!task->IsDone()) LOG::Error("同步和异步冲突:" + task->ToString());
    AddTag(refTag, task);
    return task;
}

std::shared_ptr<CAsset> AbWork::LoadAsync(std::string_view refTag, enResType resType,
                                          std::string_view strAssetName, AssetCallback finishFunc,
                                          bool) {
    const Names names = NamesOf(resType, strAssetName);
    std::shared_ptr<CAsset> task = Cached(names.key);
    if (!task) {
        const bool bundleMode = ABMgr::Instance() && ABMgr::Instance()->isUseAssetBundle;
        const AbResItem* item = nullptr;
        if (names.bundleName && bundleMode) {
            item = FindConfigItem(names.assetName);
            if (!item) {
                // The callback runs inside this call, so the caller gets its null there before the
                // function returns.
                finishFunc(nullptr);
                return nullptr;
            }
        }
        task = MakeTask(names, resType, false, item);
        if (!task) {
            finishFunc(nullptr);
            return nullptr;
        }
        // MakeTask gives null without a manager, so Instance() needs no check here. Assets join at
        // the back while bundle tasks insert at the front, which puts a new bundle ahead of the
        // asset that needs it.
        ABMgr::Instance()->abAsyncLoadList.push_back(task);
    }
    AddTag(refTag, task);
    task->AddCall(std::move(finishFunc));
    return task;
}

void AbWork::Sweep() {
    if (!removeAssetKeys.empty()) {
        LOG::Error(fmt::format("释放资源:{}", removeAssetKeys.size()));
    }
    const ABMgr* manager = ABMgr::Instance();
    std::vector<std::string> keepQueued;
    for (const std::string& key : std::exchange(removeAssetKeys, {})) {
        const std::shared_ptr<CAsset> task = Cached(key);
        // A key whose task has been retained again since is dropped from the queue; the next last
        // release has to queue it anew.
        if (!task || !task->IsDone() || task->retainCount() > 0) continue;
        if (manager && manager->IsPumping(*task)) {
            // Its callbacks have not run yet: clearing it now would hand the pump an empty
            // task. It goes at a later sweep, once the pump has let it go.
            if (std::find(keepQueued.begin(), keepQueued.end(), key) == keepQueued.end()) {
                keepQueued.push_back(key);
            }
            continue;
        }
        task->Dispose();
        ClassPool<CAsset>::Push(task);
    }
    removeAssetKeys = std::move(keepQueued);

    std::vector<std::string> keepBundles;
    // Bundles come after assets, so a bundle whose name is queued while an asset is disposed goes
    // in this same sweep.
    for (const std::string& name : std::exchange(removeBundleKeys, {})) {
        const auto found = bundleCache.find(name);
        if (found == bundleCache.end() || found->second->retainCount() > 0) continue;
        // The copy is needed because erase below invalidates the iterator and drops the map's own
        // pointer, while the task is still to be unloaded and pooled.
        const std::shared_ptr<CBundle> task = found->second;
        if (manager && manager->IsPumping(*task)) {
            // Still loading: it goes once the pump has finished with it.
            if (std::find(keepBundles.begin(), keepBundles.end(), name) == keepBundles.end()) {
                keepBundles.push_back(name);
            }
            continue;
        }
        bundleCache.erase(found);
        task->Unload(false);
        ClassPool<CBundle>::Push(task);
    }
    removeBundleKeys = std::move(keepBundles);
}

namespace {

/// Fetches the configuration bundle, up to the tries allowed, and hands it to the context.
/// The context is the UI context's, which lives for the whole run.
Routine DownloadConfig(AbResBundle* context, std::string url, Delegate<void(bool)> callback) {
    // The address and the callback are by-value parameters, so the coroutine keeps its own copies;
    // a reference could dangle once the routine has been suspended.
    std::shared_ptr<BundleFile> bundle;
    // With the app's own folder as the source there is nothing to download.
    const bool local = !url.starts_with("http://") && !url.starts_with("https://");
    // Stops at the first bundle that parses. A missing file, a failed transfer and a damaged
    // bundle each use up one try, and the next begins without a pause.
    for (int attempt = 0; attempt < AbResBundle::kConfigTries && !bundle; ++attempt) {
        LOG::Error(url);
        WriteLog(Severity::Message, "=====ConfigDownLoad=====>" + url);
        std::string problem;
        std::optional<std::string> bytes;
        if (local) {
            bytes = ReadWholeFile(url.substr(0, url.find('?')));
            if (!bytes) problem = "no such file";
        } else {
            HttpRequest request;
            request.url = url;
            request.timeout = AbUtility::requestTimeout;
            const HttpTransfer transfer = HttpClient::Instance().Send(std::move(request));
            // Polled rather than awaited through a condition: g++ 12 destroys the temporaries
            // of a co_await expression twice, which a captured transfer does not survive.
            while (!transfer.IsDone()) co_await Wait::NextFrame();
            const HttpReply& reply = transfer.Reply();
            if (reply.Succeeded()) {
                // Copied because bytes is used after the transfer, whose reply this is, has gone
                // out of scope.
                bytes = reply.body;
            } else {
                problem = reply.reason;
            }
        }
        if (bytes) {
            try {
                bundle = BundleFile::Parse(*bytes);
            } catch (const DataError& damage) {
                problem = damage.what();
            }
        }
        if (!bundle) WriteLog(Severity::Error, fmt::format("加载错误:{},url = {}", problem, url));
    }
    // Stays false when no bundle could be had and when none of its files parsed; in both cases the
    // context keeps the configuration it had.
    bool taken = false;
    if (bundle) {
        std::shared_ptr<AbResConfig> config;
        for (const std::string& name : bundle->Names()) {
            // Comparing only the end accepts a name with folders in front, such as
            // "assets/bundle_config.json". A malformed match is logged and the search goes on.
            if (!name.ends_with(AbResConfig::kAssetName)) continue;
            try {
                config = AbResConfig::Parse(*bundle->Read(name));
                break;
            } catch (const DataError& damage) {
                LogError("{}: {}", name, damage.what());
            }
        }
        if (config) {
            config->bundleContext = context;
            // The asset map is built before the configuration is handed over, so the first asset
            // lookup does not have to build it. Tasks made earlier keep the former configuration
            // through abConfig.
            config->Init();
            context->resConfig = config;
            LOG::Error("加载配置成功:" + config->lastModify);
            taken = true;
        } else {
            LOG::Error("加载配置失败");
        }
    }
    // Success and failure both end here, so the callback runs once, after resConfig has been set.
    if (callback) callback(taken);
}

}  // namespace

void AbResBundle::LoadBundleConfig(std::string strAssetName, Delegate<void(bool)> callback) {
    ABMgr* manager = ABMgr::Instance();
    const std::optional<std::string>& uri = AbUtility::abUri();
    // Without a manager nothing can run the routine, and without an address there is nothing to
    // fetch; the callback then gets false before this function returns.
    if (!manager || !uri) {
        LOG::Error("加载配置失败");
        if (callback) callback(false);
        return;
    }
    // The parts are joined as they are, so the bundle address must end with "/". The download
    // itself reports through the callback, and the configuration must not be expected when this
    // call returns.
    manager->StartRoutine(DownloadConfig(this, *uri + "ui/" + strAssetName, std::move(callback)));
}

}  // namespace plume::AB
