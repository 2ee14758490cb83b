#pragma once

#include <memory>

#include "engine/core/json.h"
#include "engine/render/sprite_atlas.h"

namespace plume {

/// Reads a sprite that a template names by its atlas's resource path, "/" and its own name, as
/// "Atlas/UI/pause". Throws `DataError` if the atlas or the sprite is missing.
void ReadJson(const Json& json, std::shared_ptr<const Sprite>& sprite);

}  // namespace plume
