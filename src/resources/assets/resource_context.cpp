#include "resources/assets/resource_context.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/core/framework_log.h"
#include "framework/pools/class_pool.h"
#include "resources/assets/asset_loader.h"
#include "resources/assets/asset_system.h"

namespace plume::AB {

namespace {

constexpr std::string_view kBundlePrefix = "assets/";

}  // namespace

AbWork::AbWork(std::string rootPath) : m_rootPath(std::move(rootPath)) {
    if (!m_rootPath.ends_with('/')) m_rootPath += '/';
}

AbWork::~AbWork() = default;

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

const AbResItem* AbWork::FindConfigItem(std::string_view) const {
    return nullptr;
}

std::unique_ptr<AssetLoader> AbWork::MakeBundleLoader(CAsset&) {
    return nullptr;
}

std::shared_ptr<CAsset> AbWork::MakeTask(const Names& names, enResType resType, bool immediate) {
    ABMgr* manager = ABMgr::Instance();
    if (!manager) {
        // The pools live with the manager, which the first scene carries.
        LOG::Error("资源系统未加载:" + names.assetName);
        return nullptr;
    }
    std::shared_ptr<CAsset> task = ClassPool<CAsset>::Pop();
    std::unique_ptr<AssetLoader> loader;
    if (!names.bundleName) {
        loader = std::make_unique<AssetLoader_Resources>(*task);
    } else if (manager->isUseAssetBundle) {
        loader = MakeBundleLoader(*task);
    } else {
        loader = std::make_unique<AssetLoader_Editor>(*task);
    }
    task->InitAsset(*this, names.key, resType, names.assetName, immediate, names.bundleName,
                    std::move(loader));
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
        if (names.bundleName && bundleMode) {
            WriteLog(Severity::Message, "AB:" + names.assetName);
            if (!FindConfigItem(names.assetName)) return nullptr;
        }
        task = MakeTask(names, resType, true);
        if (!task) return nullptr;
        task->LoadNow();
    }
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
        if (names.bundleName && bundleMode && !FindConfigItem(names.assetName)) {
            finishFunc(nullptr);
            return nullptr;
        }
        task = MakeTask(names, resType, false);
        if (!task) {
            finishFunc(nullptr);
            return nullptr;
        }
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
    // The bundle layer sweeps its released bundle files here.
}

}  // namespace plume::AB
