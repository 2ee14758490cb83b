#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "resources/assets/resource_context.h"
#include "resources/sprites/atlas_sheet.h"

namespace plume {
class SpriteImage;
}

namespace plume::AB {

/// An atlas that the UI context has looked up: the sheet of an atlas template, or a baked sprite
/// atlas itself. It holds nothing once the template has gone.
struct AtlasEntry {
    Ref<AbAtlas> sheet;
    std::shared_ptr<const SpriteAtlas> atlas;

    explicit operator bool() const { return sheet || atlas; }
    /// The sprite of that name, or null, logged with the atlas's name.
    std::shared_ptr<const Sprite> Find(std::string_view spriteName,
                                       std::string_view atlasName) const;
};

/// The UI resource context `ABSystem::ui()`: the context that forms and effects load from, and
/// the atlas sheets that it has looked up, which stay for good.
class AbUISystem {
public:
    AbUISystem() = default;
    AbUISystem(const AbUISystem&) = delete;
    AbUISystem& operator=(const AbUISystem&) = delete;

    /// "atlas/sprite": the sprite of the built-in atlas "UI/Atlas/" + atlas, a template with an
    /// atlas sheet or a sprite atlas, which is loaded on first use and kept. Null for a name
    /// without "/", or what is missing.
    std::shared_ptr<const Sprite> GetAtlasSprite(std::string_view s);
    /// The sprite of an atlas that has been looked up already; it never loads.
    std::shared_ptr<const Sprite> GetAtlasSprite(std::string_view strAtlasName,
                                                 std::string_view strSpriteName);
    /// Shows the sprite on the image, loading the atlas if it has not been looked up.
    void SetAtlasSprite(SpriteImage& image, std::string_view strAtlasName,
                        std::string_view strSpriteName);
    /// The template at the name, loaded at once under the tag; null, logged, when missing.
    std::shared_ptr<const Template> GetGameObject(std::string_view tag, std::string_view assetName);
    /// The sprite at the name, likewise.
    std::shared_ptr<const Sprite> GetUITexture(std::string_view tag, std::string_view assetName);

    AbResBundle bundle{"ui/"};
    /// The atlases by name.
    std::map<std::string, AtlasEntry, std::less<>> m_atlasDict;
    /// The tasks that the preload holds.
    std::vector<std::shared_ptr<AbTask>> m_preLoadData;

private:
    /// Loads the atlas and keeps it, logging a path that holds none.
    void LoadAtlas(const std::string& atlasName);
};

}  // namespace plume::AB
