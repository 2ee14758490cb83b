#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "resources/assets/resource_context.h"
#include "resources/sprites/atlas_sheet.h"

namespace plume::AB {

/// The UI resource context `ABSystem::ui()`: the context that forms and effects load from, and
/// the atlas sheets that it has looked up, which stay for good.
class AbUISystem {
public:
    AbUISystem() = default;
    AbUISystem(const AbUISystem&) = delete;
    AbUISystem& operator=(const AbUISystem&) = delete;

    /// "atlas/sprite": the sprite of the built-in atlas template "UI/Atlas/" + atlas, which is
    /// loaded on first use and kept. Null for a name without "/", or what is missing.
    std::shared_ptr<const Sprite> GetAtlasSprite(std::string_view s);
    /// The sprite of an atlas that has been looked up already; it never loads.
    std::shared_ptr<const Sprite> GetAtlasSprite(std::string_view strAtlasName,
                                                 std::string_view strSpriteName);
    /// The template at the name, loaded at once under the tag; null, logged, when missing.
    std::shared_ptr<const Template> GetGameObject(std::string_view tag, std::string_view assetName);
    /// The sprite at the name, likewise.
    std::shared_ptr<const Sprite> GetUITexture(std::string_view tag, std::string_view assetName);

    AbResBundle bundle{"ui/"};
    /// The atlas sheets by name; an entry whose template has gone holds nothing.
    std::map<std::string, Ref<AbAtlas>, std::less<>> m_atlasDict;
    /// The tasks that the preload holds.
    std::vector<std::shared_ptr<AbTask>> m_preLoadData;

private:
    /// Loads the atlas template and keeps its sheet, logging one that has none.
    void LoadAtlas(const std::string& atlasName);
};

}  // namespace plume::AB
