/*
 * Keeps atlas sheets in two separate maps, one filled by callers under a texture's address and one
 * filled here under an enAtlas key. The keyed side reads template paths from m_atlasNameMap, so a
 * key must be named there before Get or SetSprite can load it. Get loads through LoadImme and
 * SetSprite through LoadAtlas, and both keep what they load for later calls.
 */
#include "resources/sprites/atlas_registry.h"

#include <fmt/core.h>

#include "engine/canvas/sprite_image.h"
#include "engine/render/material.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/asset_tag.h"

namespace plume {

using AB::AbAtlas;
using AB::ABSystem;
using AB::AbTag;
using AB::CAsset;
using AB::enResType;

const std::shared_ptr<Material>& AbAtlasMgr::defaultGreyMat() {
    if (!_defaultGreyMat) _defaultGreyMat = Material::WithShader("UI/Default_Grey");
    return _defaultGreyMat;
}

// The texture pointer is only a key and owns nothing, so an entry should be removed before its
// texture dies: a new texture at the same address would find the old sheet.
void AbAtlasMgr::Add(const Texture* texture, Ref<AbAtlas> atlas) {
    atlasDict[texture] = std::move(atlas);
}

void AbAtlasMgr::Remove(const Texture* texture) {
    atlasDict.erase(texture);
}

Ref<AbAtlas> AbAtlasMgr::Get(const Texture* texture) const {
    const auto found = atlasDict.find(texture);
    return found == atlasDict.end() ? Ref<AbAtlas>() : found->second;
}

// Neither map is read or filled, so each call asks the asset system again; "Shop" gives
// "assets/bundle/atlas/Shop.prefab".
Ref<AbAtlas> AbAtlasMgr::GetUIAtlas(std::string_view atlasName) const {
    ABSystem* system = ABSystem::Instance();
    if (!system) return {};
    const std::shared_ptr<CAsset> task = system->LoadImme(
        AbTag::Debug, enResType::ePrefab, fmt::format("assets/bundle/atlas/{}.prefab", atlasName));
    return task ? task->Get<AbAtlas>() : Ref<AbAtlas>();
}

void AbAtlasMgr::LoadAtlas(enAtlas key, std::string_view assetName,
                           Delegate<void(Ref<AbAtlas>)> callback) {
    ABSystem* system = ABSystem::Instance();
    if (!system) return;
    system->LoadAsync(AbTag::Atlas, enResType::ePrefab, assetName,
                      {this, [this, key, callback](CAsset* task) {
                           const Ref<AbAtlas> atlas = task ? task->Get<AbAtlas>() : Ref<AbAtlas>();
                           if (atlas) m_atlasLoadedMap.try_emplace(key, atlas);
                           // Runs on failure too, with an empty Ref, so callbacks must test what
                           // they get.
                           callback(atlas);
                       }});
}

Ref<AbAtlas> AbAtlasMgr::Get(enAtlas key) {
    if (const auto kept = m_atlasLoadedMap.find(key); kept != m_atlasLoadedMap.end()) {
        // A kept Ref that tests empty does not count; a successful load below then overwrites the
        // entry.
        if (kept->second) return kept->second;
    }
    const auto named = m_atlasNameMap.find(key);
    ABSystem* system = ABSystem::Instance();
    if (named == m_atlasNameMap.end() || !system) return {};
    const std::shared_ptr<CAsset> task =
        system->LoadImme(AbTag::Atlas, enResType::ePrefab, named->second);
    const Ref<AbAtlas> atlas = task ? task->Get<AbAtlas>() : Ref<AbAtlas>();
    if (atlas) m_atlasLoadedMap[key] = atlas;
    return atlas;
}

void AbAtlasMgr::SetSprite(Ref<SpriteImage> image, enAtlas key, std::string_view sptName, bool,
                           bool nativeSize) {
    if (const auto kept = m_atlasLoadedMap.find(key); kept != m_atlasLoadedMap.end()) {
        if (kept->second && image) {
            kept->second->SetSprite(*image, sptName, false, nativeSize);
            return;
        }
    }
    const auto named = m_atlasNameMap.find(key);
    if (named == m_atlasNameMap.end()) return;
    // The name is copied because the view may be gone when the load ends; the image is tested
    // again at that point.
    LoadAtlas(key, named->second,
              {this, [image, name = std::string(sptName), nativeSize](Ref<AbAtlas> atlas) {
                   if (atlas && image) atlas->SetSprite(*image, name, false, nativeSize);
               }});
}

}  // namespace plume
