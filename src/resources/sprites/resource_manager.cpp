/*
 * Builds resource paths from short names and fetches them from one of two sources: Resources for
 * built-in content, or the UI context of ABSystem for bundles. Only GetUIAtlas keeps anything,
 * storing sheets in spriteDates. Results may be null or empty, so callers must test them.
 */
#include "resources/sprites/resource_manager.h"

#include <fmt/core.h>

#include "engine/audio/audio_clip.h"
#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/scene/node.h"
#include "framework/core/framework_log.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/asset_tag.h"
#include "resources/assets/ui_resources.h"

namespace plume {

namespace {

constexpr std::string_view kAtlasSheetFolder = "assets/bundle/tujiPrefeb/";

std::string_view NameOf(ResourceLoadType type) {
    return type == ResourceLoadType::RecesourceLoad ? "RecesourceLoad" : "AssetBundle";
}

// The type only chooses the word in the message; the caller has already fetched the template from
// its source.
Ref<Node> CopyOrLog(const std::shared_ptr<const Template>& prefab, std::string_view path,
                    ResourceLoadType resType) {
    if (!prefab) {
        LOG::Error(fmt::format("{},don't find prefab:{}", NameOf(resType), path));
        return {};
    }
    return prefab->Instantiate();
}

}  // namespace

// "click" becomes "music/click"; unlike Load, a miss is not logged here.
std::shared_ptr<const AudioClip> ResourceManager::GetAudioTones(std::string_view path) const {
    return Resources::TryLoad<AudioClip>(std::string(AudioTonesPath) + std::string(path));
}

std::shared_ptr<const Template> ResourceManager::Load(std::string_view path) const {
    std::shared_ptr<const Template> prefab = Resources::TryLoad<Template>(path);
    if (!prefab) LOG::Error(fmt::format("Resources Load Error : path is '{}'", path));
    return prefab;
}

Ref<Node> ResourceManager::Load(std::string_view path, Ref<Node> parent) const {
    const std::shared_ptr<const Template> prefab = Load(path);
    // Load has already logged a miss, so an empty Ref is returned without a second message.
    return prefab ? prefab->Instantiate(parent) : Ref<Node>();
}

std::shared_ptr<const Sprite> ResourceManager::GetUITexture(std::string_view strSpriteName) const {
    return AB::ABSystem::ui().GetUITexture(AB::AbTag::Global,
                                           fmt::format("{}{}.png", UITexturePath, strSpriteName));
}

std::shared_ptr<const Sprite> ResourceManager::GetUISprite(std::string_view strSpriteName) const {
    return AB::ABSystem::ui().GetAtlasSprite(strSpriteName);
}

std::shared_ptr<const Sprite> ResourceManager::GetUIAtlas(std::string_view atlName,
                                                          std::string_view spriteName) {
    // For "hero" and "icon" the template is "assets/bundle/tujiPrefeb/hero.prefab" and the sprite
    // key is "icon.png".
    const std::string sheet = std::string(spriteName) + ".png";
    auto found = spriteDates.find(atlName);
    if (found == spriteDates.end()) {
        const std::shared_ptr<const Template> prefab = AB::ABSystem::ui().GetGameObject(
            AB::AbTag::Global, fmt::format("{}{}.prefab", kAtlasSheetFolder, atlName));
        // Nothing is stored for a missing template, so the next call tries again.
        if (!prefab) return nullptr;
        // The sheet is taken from the template's own root, with no copy made. An empty result is
        // stored too, and the test below then gives null on later calls without a new load.
        found =
            spriteDates.emplace(std::string(atlName), prefab->Root().GetComponent<AB::AbAtlas>())
                .first;
    }
    return found->second ? found->second->GetSprite(sheet) : nullptr;
}

Ref<Node> ResourceManager::LoadResourcesUI(std::string_view path, ResourceLoadType resType) const {
    return CopyOrLog(Resources::TryLoad<Template>(path), path, resType);
}

Ref<Node> ResourceManager::LoadAssetBundleUI(std::string_view path,
                                             ResourceLoadType resType) const {
    return CopyOrLog(AB::ABSystem::ui().GetGameObject(AB::AbTag::Global, path), path, resType);
}

}  // namespace plume
