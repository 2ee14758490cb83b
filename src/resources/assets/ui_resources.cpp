#include "resources/assets/ui_resources.h"

#include "engine/canvas/sprite_image.h"
#include "framework/core/framework_log.h"
#include "resources/assets/asset_tag.h"

namespace plume::AB {

namespace {

/// Where the built-in atlas templates lie.
constexpr std::string_view kAtlasFolder = "UI/Atlas/";

}  // namespace

std::shared_ptr<const Sprite> AtlasEntry::Find(std::string_view spriteName,
                                               std::string_view atlasName) const {
    if (sheet) return (*sheet)[spriteName];
    std::shared_ptr<const Sprite> sprite = atlas ? atlas->Find(spriteName) : nullptr;
    if (!sprite) {
        LOG::Error("找不到图片:" + std::string(spriteName) + ",图集:" + std::string(atlasName));
    }
    return sprite;
}

void AbUISystem::LoadAtlas(const std::string& atlasName) {
    const std::shared_ptr<CAsset> task =
        bundle.LoadImme(AbTag::Global, enResType::eAtlas, std::string(kAtlasFolder) + atlasName);
    if (!task) return;
    task->Retain(ReferencerOf(this));
    task->AddCall({kNoOwner, [this, atlasName](CAsset* done) {
                       AtlasEntry entry;
                       if (done) {
                           entry.sheet = done->Get<AbAtlas>();
                           entry.atlas =
                               std::dynamic_pointer_cast<const SpriteAtlas>(done->resObject());
                       }
                       if (!entry) {
                           LOG::Error("加载图集失败:" + atlasName);
                           return;
                       }
                       m_atlasDict[atlasName] = std::move(entry);
                   }});
}

std::shared_ptr<const Sprite> AbUISystem::GetAtlasSprite(std::string_view s) {
    const std::size_t slash = s.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const std::string atlasName(s.substr(0, slash));
    const std::string_view spriteName = s.substr(slash + 1);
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

}  // namespace plume::AB
