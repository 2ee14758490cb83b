/*
 * Looks up one sprite in a built-in atlas on each call, through a single shared object made on
 * first use.
 */
#include "resources/sprites/sprite_lookup.h"

#include "engine/content/resources.h"
#include "engine/render/sprite_atlas.h"
#include "framework/core/framework_log.h"

namespace plume {

ResManager& ResManager::Instance() {
    static ResManager s_instance;
    return s_instance;
}

std::shared_ptr<const Sprite> ResManager::ResSprite(std::string_view spriteName,
                                                    std::string_view atlasName) const {
    const std::shared_ptr<SpriteAtlas> atlas = Resources::TryLoad<SpriteAtlas>(atlasName);
    std::shared_ptr<const Sprite> sprite = atlas ? atlas->Find(spriteName) : nullptr;
    // A missing atlas and a missing sprite both end here, with the same message naming only the
    // sprite.
    if (!sprite) Log::Error("==图集中没有这个图片 = " + std::string(spriteName));
    return sprite;
}

}  // namespace plume
