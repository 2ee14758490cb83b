#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "bake/atlases/atlas_packer.h"
#include "bake/atlases/svg_drawing.h"

namespace plume::bake {

/// A sprite as it goes into an atlas: its name and its rendered drawing.
struct SpriteSource {
    std::string name;
    std::filesystem::path file;
    Drawing drawing;
};

/// An atlas ready to be written: its pages and the text of its description.
struct BuiltAtlas {
    std::vector<Image> pages;
    /// The JSON that the game's sprite atlas reads, naming pages `leaf` + "_" + number.
    std::string description;
};

/// Packs the sprites onto pages. Around each sprite its edge pixels are repeated, and the colour
/// of its transparent pixels is carried over from their visible neighbours, so that nothing dark
/// or foreign seeps in when it is drawn scaled.
BuiltAtlas BuildAtlas(const std::string& leaf, const std::vector<SpriteSource>& sprites,
                      const PackRules& rules);

/// A folder of drawings and the name of its atlas: its path under the folder of all drawings.
struct AtlasFolder {
    std::string name;
    std::filesystem::path folder;
};

/// Every folder under `drawings` that holds a drawing, by name.
std::vector<AtlasFolder> FindAtlasFolders(const std::filesystem::path& drawings);

/// The sources of the sprites in one folder: each "name.svg", or "name.json" where there is one.
/// Sorted by name.
std::vector<std::filesystem::path> SpriteFiles(const std::filesystem::path& folder);

/// Renders every sprite of a folder. Throws `DataError` naming a bad file.
std::vector<SpriteSource> RenderSprites(const std::filesystem::path& folder);

}  // namespace plume::bake
