#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_atlas.h"
#include "engine/scene/component.h"
#include "resources/sprites/uv_detail.h"

namespace plume {
class SpriteImage;
}

namespace plume::AB {

/// The list of sprites on an atlas template, found by name. The template names a sprite atlas
/// and the sprites of it that belong to the sheet, in order; with no names, all of them.
class AbAtlas final : public Component {
public:
    static constexpr std::string_view kTypeName = "AbAtlas";

    /// The sheet in order. Filled from `atlas` and `sprites` at the first look-up unless it has
    /// been set; an entry may be null, for a sprite that the atlas lacks.
    std::vector<std::shared_ptr<const Sprite>> spriteSheet;

    /// The sprite of that name, or null. The map is built once, the first sprite of a name
    /// winning; a missing entry is logged then.
    std::shared_ptr<const Sprite> GetSprite(std::string_view sheetName);
    /// The same, logging a name that it lacks.
    std::shared_ptr<const Sprite> operator[](std::string_view name);
    /// Shows the named sprite on the image, at the sprite's own size if asked.
    /// `applyMaterial` is not used.
    void SetSprite(SpriteImage& image, std::string_view name, bool applyMaterial = false,
                   bool NativeSize = false);
    /// The summary of the named sprite; empty when it is missing.
    UVDetail GetUV(std::string_view name);
    void Release() {}

    void Describe(Fields& fields) override;

    std::shared_ptr<const SpriteAtlas> atlas;
    std::vector<std::string> sprites;

private:
    /// Where the sheet comes from, for messages.
    std::string SheetName() const;

    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> mSheetDict;
    bool m_built = false;
};

}  // namespace plume::AB
