/*
 * Finds sprites, templates and pictures through one resource context, and runs the preload. Sprite
 * lookups read m_atlasDict, which two paths fill: LoadAtlas on demand, and the callbacks that
 * PreLoadAtlas hands over. Preloaded tasks gather in m_preLoadData, from which progress and
 * completion are judged. PreLoad empties that list and resets mCollectLoaded, so PreLoadBookBanner
 * has to come after it: its callback adds the listed names and then sets the flag that completion
 * requires.
 */
#include "resources/assets/ui_resources.h"

#include <array>

#include <fmt/core.h>

#include "engine/canvas/sprite_image.h"
#include "engine/core/log.h"
#include "framework/core/framework_log.h"
#include "platform/data/game_data_manager.h"
#include "platform/data/user_data_manager.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/asset_tag.h"
#include "resources/assets/book_resources.h"
#include "resources/assets/bundle_task.h"

namespace plume::AB {

namespace {

/// Where the built-in atlas templates lie.
constexpr std::string_view kAtlasFolder = "UI/Atlas/";

/// The developer forms that the preload fetches, by their bundle names.
constexpr std::array<std::string_view, 3> kDebugForms{
    "assets/gamecore/bundle/debug/ui/canvas_debug.prefab",
    "assets/gamecore/bundle/debug/ui/Canvas_Log.prefab",
    "assets/gamecore/bundle/debug/UI/Canvas_Test.prefab"};
/// The bundles that stay loaded while the game runs.
constexpr std::array<std::string_view, 3> kResidentBundles{
    "assets/bundle/resident.ab", "assets/bundle/Role.ab", "assets/bundle/Music.ab"};

}  // namespace

// A sheet answers alone, even when a sprite atlas is set as well, and its result is returned
// without a log from here.
std::shared_ptr<const Sprite> AtlasEntry::Find(std::string_view spriteName,
                                               std::string_view atlasName) const {
    if (sheet) return (*sheet)[spriteName];
    std::shared_ptr<const Sprite> sprite = atlas ? atlas->Find(spriteName) : nullptr;
    if (!sprite) {
        LOG::Error("找不到图片:" + std::string(spriteName) + ",图集:" + std::string(atlasName));
    }
    return sprite;
}

// The name gets the built-in folder as prefix, so "icons" loads "UI/Atlas/icons". Callers search
// m_atlasDict straight after the return, so they rely on the callback of this immediate load
// having run by then.
void AbUISystem::LoadAtlas(const std::string& atlasName) {
    const std::shared_ptr<CAsset> task =
        bundle.LoadImme(AbTag::Global, enResType::eAtlas, std::string(kAtlasFolder) + atlasName);
    if (!task) return;
    // A sweep returns done tasks without a holder to their pool; this hold keeps the atlas out of
    // it.
    task->Retain(ReferencerOf(this));
    task->AddCall({kNoOwner, [this, atlasName](CAsset* done) {
                       AtlasEntry entry;
                       if (done) {
                           entry.sheet = done->Get<AbAtlas>();
                           entry.atlas =
                               std::dynamic_pointer_cast<const SpriteAtlas>(done->resObject());
                       }
                       // Nothing is stored for a failed load, so GetAtlasSprite tries again at the
                       // next request.
                       if (!entry) {
                           LOG::Error("加载图集失败:" + atlasName);
                           return;
                       }
                       m_atlasDict[atlasName] = std::move(entry);
                   }});
}

// Splits at the first slash only: "icons/gold" asks atlas "icons" for "gold", and "icons/ui/gold"
// asks it for "ui/gold".
std::shared_ptr<const Sprite> AbUISystem::GetAtlasSprite(std::string_view s) {
    const std::size_t slash = s.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const std::string atlasName(s.substr(0, slash));
    const std::string_view spriteName = s.substr(slash + 1);
    // An entry whose template has gone tests false and counts as absent, so it is loaded again.
    // The pointer leads into the map, whose nodes stay put when others are added.
    auto usable = [&] {
        const auto found = m_atlasDict.find(atlasName);
        return found != m_atlasDict.end() && found->second ? &found->second : nullptr;
    };
    if (!usable()) LoadAtlas(atlasName);
    const AtlasEntry* entry = usable();
    return entry ? entry->Find(spriteName, atlasName) : nullptr;
}

std::shared_ptr<const Sprite> AbUISystem::GetAtlasSprite(std::string_view strAtlasName,
                                                         std::string_view strSpriteName) {
    const auto found = m_atlasDict.find(strAtlasName);
    if (found == m_atlasDict.end()) {
        LOG::Error("图集未加载:" + std::string(strAtlasName));
        return nullptr;
    }
    if (!found->second) {
        LOG::Error("加载图集失败:" + std::string(strAtlasName));
        return nullptr;
    }
    return found->second.Find(strSpriteName, strAtlasName);
}

// Only a name without an entry starts a load. If that load stores nothing, the image keeps the
// sprite it shows; a sprite missing from a stored atlas is passed on as null instead.
void AbUISystem::SetAtlasSprite(SpriteImage& image, std::string_view strAtlasName,
                                std::string_view strSpriteName) {
    auto found = m_atlasDict.find(strAtlasName);
    if (found == m_atlasDict.end()) {
        LoadAtlas(std::string(strAtlasName));
        found = m_atlasDict.find(strAtlasName);
        if (found == m_atlasDict.end()) return;
    }
    image.SetSprite(found->second.Find(strSpriteName, strAtlasName));
}

std::shared_ptr<const Template> AbUISystem::GetGameObject(std::string_view tag,
                                                          std::string_view assetName) {
    const std::shared_ptr<CAsset> task = bundle.LoadImme(tag, enResType::ePrefab, assetName);
    std::shared_ptr<const Template> prefab = task ? task->resPrefab() : nullptr;
    if (!prefab) LOG::Error("缓存中不存在资源:" + std::string(assetName));
    return prefab;
}

std::shared_ptr<const Sprite> AbUISystem::GetUITexture(std::string_view tag,
                                                       std::string_view assetName) {
    const std::shared_ptr<CAsset> task = bundle.LoadImme(tag, enResType::eSprite, assetName);
    std::shared_ptr<const Sprite> sprite = task ? task->resSprite() : nullptr;
    if (!sprite) LOG::Error("资源不存在:" + std::string(assetName));
    return sprite;
}

void AbUISystem::LoadBundleConfig(Delegate<void(bool)> callback) {
    std::string name(AbResConfig::kFileName);
    // Only an existing manager with ResourceType 0 selects the local file. HasInstance is tested
    // first, so that Instance() is not dereferenced without a manager.
    const bool remote = !GameDataMgr::HasInstance() || GameDataMgr::Instance()->ResourceType != 0;
    if (remote) {
        LOG::Info("加载服务端的配置");
        name += fmt::format("?{}", GameDataMgr::GetLocalUtcTimestamp());
    } else {
        LOG::Info("加载本地配置");
    }
    bundle.LoadBundleConfig(std::move(name), std::move(callback));
}

void AbUISystem::PreLoad() {
    mCollectLoaded = false;
    m_preLoadData.clear();
    LOG::Info("开始添加预加载资源");
    for (const std::string_view form : kDebugForms) PreLoadAsset(enResType::ePrefab, form);
    for (const std::string_view file : kResidentBundles) PreLoadBundle(file);
    PreLoadAtlas("LoadSprite");
    PreLoadAtlasTextur("datu");
    confiDataBundle = PreLoadBundle("assets/bundle/data.ab");
    LOG::Info("预加载资源添加完成");
}

// Without a manager finishFunc is dropped uncalled. A failed start adds nothing to the list, so it
// neither lowers the progress nor holds up IsPreLoadDone.
std::shared_ptr<CAsset> AbUISystem::PreLoadAsset(enResType kind, std::string_view name,
                                                 AssetCallback finishFunc) {
    ABMgr* manager = ABMgr::Instance();
    std::shared_ptr<CAsset> task =
        manager ? manager->LoadAsync(AbTag::Global, kind, name, std::move(finishFunc)) : nullptr;
    if (!task) {
        LogError("预加载失败:type={},{}", NameOf(kind), name);
        return nullptr;
    }
    task->Retain(ReferencerOf(this));
    m_preLoadData.push_back(task);
    return task;
}

std::shared_ptr<CBundle> AbUISystem::PreLoadBundle(std::string_view name) {
    const ABMgr* manager = ABMgr::Instance();
    if (!manager || !manager->isUseAssetBundle) {
        LOG::Info("加载0个资源");
        return nullptr;
    }
    const std::string file = AbUtility::NormalizerAbName(name);
    LOG::Info("abFileName:" + file);
    LOG::Info("context:AB.AbResBundle");
    // The item is null both without a configuration and for a file that it lacks; either way the
    // null task is what gets logged.
    const AbResItem* item =
        bundle.resConfig ? bundle.resConfig->GetConfigItemByAbName(file) : nullptr;
    std::shared_ptr<CBundle> task = CBundle::Get(bundle, item, false);
    if (!task) {
        LogError("预加载失败:bundle={}", name);
        return nullptr;
    }
    task->Retain(ReferencerOf(this));
    m_preLoadData.push_back(task);
    return task;
}

void AbUISystem::PreLoadBookBanner() {
    PreLoadAsset(enResType::ePrefab, "assets/bundle/bookpreview.prefab",
                 AssetCallback(kNoOwner, [this](CAsset* done) {
                     const Ref<AbBookRes> book = done ? done->Get<AbBookRes>() : Ref<AbBookRes>();
                     // A failed book gives an empty list rather than an early return, so that the
                     // flag below is still set and the preload can finish without the books.
                     const std::vector<std::string> names =
                         book ? book->objs : std::vector<std::string>();
                     std::string message = fmt::format("res count:{}", names.size());
                     if (done && done->abConfigItem)
                         message += ":" + done->abConfigItem->fileHashName;
                     LOG::Error(message + ",resVer=" + UserDataManager::Instance().ResVersion);
                     for (const std::string& name : names) PreLoadAsset(enResType::eObject, name);
                     // Set after the loop, so that whoever sees the flag also sees the listed
                     // names in m_preLoadData.
                     mCollectLoaded = true;
                 }));
}

// The folder serves the load only, and the bare name is the key: "LoadSprite" comes from
// "assets/bundle/atlas/LoadSprite.prefab" but is looked up as "LoadSprite", which spares
// GetAtlasSprite a load.
void AbUISystem::PreLoadAtlas(std::string_view name, std::string_view folder) {
    // A copy, because the view may have expired by the time the callback runs.
    const std::string atlasName(name);
    std::shared_ptr<CAsset> task =
        PreLoadAsset(enResType::eAtlas, fmt::format("{}{}.prefab", folder, name),
                     AssetCallback(kNoOwner, [this, atlasName](CAsset* done) {
                         if (!done) return;
                         AtlasEntry entry;
                         entry.sheet = done->Get<AbAtlas>();
                         if (entry) m_atlasDict[atlasName] = std::move(entry);
                     }));
    if (!task) LogError("预加载图集失败:{}", name);
}

float AbUISystem::GetPreLoadProgress() const {
    if (m_preLoadData.empty()) {
        LOG::Info("资源数为0");
        return 0;
    }
    LOG::Info(fmt::format("资源数为：{}", m_preLoadData.size()));
    // Tasks at 1, 0.5 and 0 give 1.5 / 3 = 0.5. The value can fall when the list grows: two
    // finished tasks give 1, and two fresh ones at 0 bring it to 0.5.
    float sum = 0;
    for (const std::shared_ptr<AbTask>& task : m_preLoadData) sum += task->Progress(true);
    return sum / static_cast<float>(m_preLoadData.size());
}

// An empty list counts as not done. The walk stops at the first unfinished task: callbacks of
// those before it are invoked in this call, while those after it wait for a later one.
bool AbUISystem::IsPreLoadDone() {
    if (!mCollectLoaded || m_preLoadData.empty()) return false;
    for (const std::shared_ptr<AbTask>& task : m_preLoadData) {
        if (!task->IsDone(true)) return false;
        task->DoneInvoke();
    }
    return true;
}

}  // namespace plume::AB
