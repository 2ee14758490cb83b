/*
 * Bakes each folder of drawings into an atlas description and its PNG pages, and keeps a list of
 * what it wrote. The work runs in a fixed order: build all atlases in memory, remove the files on
 * the previous list, write the new ones, then write the new list. The next bake relies on that
 * list to know what to remove.
 */
#include "bake/atlases/atlases_stage.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "bake/atlases/atlas_building.h"

namespace plume::bake {

namespace {

namespace fs = std::filesystem;

// Its initialiser registers the stage during static initialisation; the value itself is not read.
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
        // The test for an empty line comes first, as an empty path has no first part to
        // dereference. Normalising brings any climb to the front: "a/../../b" becomes "../b" and
        // is skipped.
        if (line.empty() || relative.is_absolute() || *relative.begin() == "..") continue;
        fs::remove(data / relative);
    }
    // The list goes last, so if a removal throws, it still names the files for the next bake.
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
    const PackRules rules;
    // Everything is made before anything is written, so that a bad drawing leaves the last good
    // bake in place.
    std::vector<std::pair<fs::path, BuiltAtlas>> atlases;
    for (const AtlasFolder& atlas : FindAtlasFolders(folders.assets / "ui")) {
        const std::vector<SpriteSource> sprites = RenderSprites(atlas.folder);
        for (const SpriteSource& sprite : sprites) {
            // Checked here to name the file, before `PackSprites` meets the size. With the default
            // rules a side may be at most 2044 pixels: 2044 + 2 * 2 = 2048.
            if (!FitsOnPage(sprite.drawing.image.size, rules)) {
                throw DataError(fmt::format("{}: at {} by {} pixels it is too large for a page",
                                            sprite.file.string(), sprite.drawing.image.size.x,
                                            sprite.drawing.image.size.y));
            }
        }
        const fs::path path(atlas.name);
        // The last part of the path is the leaf, so "Atlas/UI" describes its pages as "UI_0" and
        // on. The PNG names below must be formed the same way.
        atlases.emplace_back(path, BuildAtlas(path.filename().string(), sprites, rules));
    }

    const fs::path data = fs::absolute(folders.data).lexically_normal();
    // Removal must precede writing, since new files often bear names on the old list.
    RemoveEarlierBake(data);
    std::string written;
    for (const auto& [path, built] : atlases) {
        const std::string description = path.generic_string() + ".atlas.json";
        Write(data / description, built.description);
        written += description + "\n";
        for (std::size_t page = 0; page < built.pages.size(); ++page) {
            const std::string name =
                (path.parent_path() / fmt::format("{}_{}.png", path.filename().string(), page))
                    .generic_string();
            WritePng(data / name, built.pages[page]);
            written += name + "\n";
        }
    }
    Write(data / kWrittenList, written);
}

}  // namespace plume::bake
