#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "bake/models/recipe.h"
#include "bake/stage.h"

namespace plume::bake {

/// The picture as a red-green colour-blind player (deuteranope) sees it.
Image SimulateDeuteranopia(const Image& image);

/// Two kinds of a theme and how unlike they look: the mean difference of their views in
/// CIELAB units, each view of one matched with the nearest view of the other.
struct LikeKinds {
    std::string theme;
    int first = 0;
    int second = 0;
    float difference = 0;
};

/// The pairs of each theme, least unlike first, in normal vision and in a deuteranope's.
struct Likeness {
    std::vector<LikeKinds> normal;
    std::vector<LikeKinds> deuteranope;
};

/// Draws every kind, with the game's renderer, in its slot pose and tumbled, on the tray's felt,
/// with its number and name: "<theme>-<page>.png" in `out`, and the same as a deuteranope sees
/// it in "<theme>-<page>-deuteranope.png"; then lists the least unlike pairs in "closest.txt".
/// With no graphics on the machine it says so and draws nothing.
void DrawContactSheets(const std::vector<Recipe>& recipes, const StageFolders& folders,
                       const std::filesystem::path& out);

/// Draws each baked kind from several sides and compares every two kinds of a theme. The
/// settings come from `folders.assets`. Throws `DataError` if the machine has no graphics.
Likeness MeasureLikeness(const std::vector<RecipeKind>& kinds, const StageFolders& folders);

}  // namespace plume::bake
