#include "resources/assets/ui_resources.h"

#include "framework/core/framework_log.h"
#include "resources/assets/asset_tag.h"

namespace plume::AB {

namespace {

/// Where the built-in atlas templates lie.
constexpr std::string_view kAtlasFolder = "UI/Atlas/";

}  // namespace

void AbUISystem::LoadAtlas(const std::string& atlasName) {
    const std::shared_ptr<CAsset> task =
        bundle.LoadImme(AbTag::Global, enResType::eAtlas, std::string(kAtlasFolder) + atlasName);
    if (!task) return;
    task->Retain(ReferencerOf(this));
    task->AddCall({kNoOwner, [this, atlasName](CAsset* done) {
                       const Ref<AbAtlas> sheet = done ? done->Get<AbAtlas>() : Ref<AbAtlas>();
                       if (!sheet) {
                           LOG::Error("加载图集失败:" + atlasName);
                           return;
                       }
                       m_atlasDict[atlasName] = sheet;
                   }});
}

std::shared_ptr<const Sprite> AbUISystem::GetAtlasSprite(std::string_view s) {
    const std::size_t slash = s.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const std::string atlasName(s.substr(0, slash));
    const std::string_view spriteName = s.substr(slash + 1);
    auto usable = [&] {
        const auto found = m_atlasDict.find(atlasName);
        return found != m_atlasDict.end() && found->second ? found->second.Get() : nullptr;
    };
    if (!usable()) LoadAtlas(atlasName);
    AbAtlas* sheet = usable();
    return sheet ? (*sheet)[spriteName] : nullptr;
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
    return (*found->second)[strSpriteName];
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
