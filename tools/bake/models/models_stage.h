#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/models/recipe.h"
#include "bake/stage.h"

namespace plume::bake {

/// Every recipe under "items/" (files ending ".item"), in the order of their paths. Throws
/// `DataError` naming the file for a wrong one, or both files for a kind that two recipes make.
std::vector<Recipe> ReadAllRecipes(const std::filesystem::path& assets);

/// The resource paths of a kind's mesh and model template.
std::string MeshPathOf(const RecipeKind& kind);
std::string ModelPathOf(const RecipeKind& kind);

/// Makes each recipe's meshes under "models/" and model templates under
/// "templates/ItemPrefab/", writing only files whose bytes changed and removing those that it
/// made before and makes no longer. Gives the recipes.
std::vector<Recipe> BakeModelData(const StageFolders& folders);

/// The kinds that the last bake made, from its list in the data.
std::vector<RecipeKind> BakedKinds(const std::filesystem::path& data);

/// `BakeModelData`, then the contact sheets beside the data, in "sheets/".
void BakeModels(const StageFolders& folders);

}  // namespace plume::bake
