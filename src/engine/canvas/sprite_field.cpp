/*
 * Reads a sprite reference from JSON by splitting a path into an atlas to load and a sprite name
 * to find in it, and throws `DataError` when either is missing.
 */
#include "engine/canvas/sprite_field.h"

#include <string>

#include <fmt/core.h>

#include "engine/content/resources.h"
#include "engine/core/failure.h"
#include "engine/render/sprite_atlas.h"

namespace plume {

void ReadJson(const Json& json, std::shared_ptr<const Sprite>& sprite) {
    const auto path = JsonAs<std::string>(json);
    // The last slash splits, so atlas paths may hold slashes themselves: "ui/icons/star" is "star"
    // in "ui/icons".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) {
        throw DataError(
            fmt::format("\"{}\" names no sprite: it is the atlas, \"/\" and the name", path));
    }
    const std::shared_ptr<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>(path.substr(0, slash));
    if (!atlas) throw DataError(fmt::format("there is no atlas for the sprite \"{}\"", path));
    sprite = atlas->Find(std::string_view(path).substr(slash + 1));
    if (!sprite) throw DataError(fmt::format("the atlas has no sprite \"{}\"", path));
}

}  // namespace plume
