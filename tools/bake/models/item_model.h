#pragma once

#include <string_view>

#include "engine/render/mesh_data.h"
#include "bake/models/recipe.h"

namespace plume::bake {

/// The triangles that an item may have: about 600 is the aim.
inline constexpr int kTriangleBudget = 1200;

/// The mesh of one kind of a recipe, with its hull, as the game draws and collides it: centred,
/// sized for the board, and turned so that the slot row's pose for the kind stands it upright
/// with its best face to the viewer. Throws `DataError` naming the file if the recipe's item
/// breaks the budget or cannot be made.
MeshData BuildItemMesh(const Recipe& recipe, const RecipeKind& kind);

/// The recipe's item as it stands, in its own units: upright, best face to -z.
MeshData BuildUprightMesh(const Recipe& recipe, const RecipeKind& kind);

}  // namespace plume::bake
