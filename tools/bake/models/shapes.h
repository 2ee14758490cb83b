#pragma once

#include "bake/models/recipe.h"
#include "bake/models/soup.h"

namespace plume::bake {

/// The part's shape in its own space, before it is placed, closed and turned outwards, with flat
/// normals. Throws `DataError` naming the part's line if the shape cannot be made.
Soup MakeShape(const RecipePart& part, std::string_view file);

/// Points through the given ones, smoothly, `steps` to each span; the ends are kept.
std::vector<Vec2> SmoothOpen(const std::vector<Vec2>& points, int steps);

}  // namespace plume::bake
