#pragma once

#include <memory>
#include <string_view>

namespace plume {

struct Sprite;

/// Sprites by name out of the built-in sprite atlases, for the icons that screens switch:
/// `ResManager::Instance().ResSprite("icon_lock", "Atlas/touch")`. It keeps nothing itself; the
/// resource store keeps the atlases.
class ResManager {
public:
    static ResManager& Instance();

    /// The sprite, or null, which the game's log reports.
    std::shared_ptr<const Sprite> ResSprite(std::string_view spriteName,
                                            std::string_view atlasName) const;
};

}  // namespace plume
