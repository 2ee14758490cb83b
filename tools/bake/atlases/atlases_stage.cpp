#include "bake/atlases/atlases_stage.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "bake/atlases/atlas_building.h"

namespace plume::bake {

namespace {

namespace fs = std::filesystem;

[[maybe_unused]] const bool kRegistered = RegisterStage({"atlases", &BakeAtlases});

/// The files that the last bake wrote, one a line, relative to the data.
constexpr std::string_view kWrittenList = "atlases.txt";

void RemoveEarlierBake(const fs::path& data) {
    const std::optional<std::string> list = ReadWholeFile(data / kWrittenList);
    if (!list) return;
    std::istringstream lines(*list);
    for (std::string line; std::getline(lines, line);) {
        // Only what lies inside the data, whatever the list says.
        const fs::path relative = fs::path(line).lexically_normal();
        if (line.empty() || relative.is_absolute() || *relative.begin() == "..") continue;
        fs::remove(data / relative);
    }
    fs::remove(data / kWrittenList);
}

void Write(const fs::path& file, std::string_view bytes) {
    try {
        WriteWholeFile(file, bytes);
    } catch (const fs::filesystem_error& error) {
        throw DataError(
            fmt::format("{}: cannot be written ({})", file.string(), error.code().message()));
    }
}

}  // namespace

void BakeAtlases(const StageFolders& folders) {
    const fs::path data = fs::absolute(folders.data).lexically_normal();
    RemoveEarlierBake(data);
    const PackRules rules;
    std::string written;
    for (const AtlasFolder& atlas : FindAtlasFolders(folders.assets / "ui")) {
        std::vector<SpriteSource> sprites = RenderSprites(atlas.folder);
        for (const SpriteSource& sprite : sprites) {
            if (!FitsOnPage(sprite.drawing.image.size, rules)) {
                throw DataError(fmt::format("{}: at {} by {} pixels it is too large for a page",
                                            sprite.file.string(), sprite.drawing.image.size.x,
                                            sprite.drawing.image.size.y));
            }
        }
        const fs::path path(atlas.name);
        const std::string leaf = path.filename().string();
        const BuiltAtlas built = BuildAtlas(leaf, sprites, rules);
        const std::string description = atlas.name + ".atlas.json";
        Write(data / description, built.description);
        written += description + "\n";
        for (std::size_t page = 0; page < built.pages.size(); ++page) {
            const std::string name =
                (path.parent_path() / fmt::format("{}_{}.png", leaf, page)).generic_string();
            WritePng(data / name, built.pages[page]);
            written += name + "\n";
        }
    }
    Write(data / kWrittenList, written);
}

}  // namespace plume::bake
