/*
 * Turns folders of drawings into finished atlases in memory: page images and a JSON description,
 * with nothing written to disk. `FindAtlasFolders` names the folders, `RenderSprites` renders the
 * files that `SpriteFiles` picks in one of them, and `BuildAtlas` lays the results out through
 * `PackSprites`. Each sprite is then bled, copied to its page and described. Directory listings
 * come in no fixed order, so files and folders are sorted by name.
 */
#include "bake/atlases/atlas_building.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/json.h"

namespace plume::bake {

namespace {

namespace fs = std::filesystem;

/// Passes of colour carried into transparent pixels: as far as a scaled sprite samples.
constexpr int kBleedPasses = 4;

// Pixels are four bytes each, row after row from the top. Nothing is checked here, so the caller
// must keep x and y inside the image.
std::uint8_t* PixelAt(Image& image, int x, int y) {
    return &image.pixels[static_cast<std::size_t>(y * image.size.x + x) * 4];
}

/// Gives each transparent pixel the mean colour of its visible neighbours, a ring at a time.
void BleedColour(Image& image) {
    const IVec2 size = image.size;
    std::vector<std::uint8_t> known(static_cast<std::size_t>(size.x * size.y));
    // Any alpha above zero counts as visible, so even a faint pixel keeps its colour and passes it
    // on.
    for (std::size_t i = 0; i < known.size(); ++i) known[i] = image.pixels[i * 4 + 3] > 0;
    for (int pass = 0; pass < kBleedPasses; ++pass) {
        // Pixels filled in this pass are marked only in the copy. Marked in `known` at once, they
        // would feed pixels later in the same scan, and colour would run further right and down
        // than left and up.
        std::vector<std::uint8_t> next = known;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                if (known[static_cast<std::size_t>(y * size.x + x)]) continue;
                int sum[3] = {0, 0, 0};
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= size.x || ny >= size.y) continue;
                        if (!known[static_cast<std::size_t>(ny * size.x + nx)]) continue;
                        const std::uint8_t* neighbour = PixelAt(image, nx, ny);
                        for (int part = 0; part < 3; ++part) sum[part] += neighbour[part];
                        ++count;
                    }
                }
                // No coloured neighbour yet: a later pass may reach this pixel, and one beyond the
                // last ring keeps the colour it had.
                if (count == 0) continue;
                std::uint8_t* pixel = PixelAt(image, x, y);
                for (int part = 0; part < 3; ++part) {
                    // Adding half the count rounds to the nearest value: a sum of 500 over 3
                    // neighbours gives 501 / 3 = 167, where plain division gives 166. Alpha is not
                    // touched, so the pixel stays transparent.
                    pixel[part] = static_cast<std::uint8_t>((sum[part] + count / 2) / count);
                }
                next[static_cast<std::size_t>(y * size.x + x)] = 1;
            }
        }
        known = std::move(next);
    }
}

/// Copies the sprite to `rect` on the page, and its edge pixels `extrusion` further out.
void Blit(const Image& sprite, Image& page, const PixelRect& rect, int extrusion) {
    for (int y = -extrusion; y < rect.height + extrusion; ++y) {
        // Clamping repeats the edge: with height 10 and extrusion 2, rows -2 and -1 read row 0,
        // and rows 10 and 11 read row 9. Corners repeat the corner pixel in the same way.
        const int from = std::clamp(y, 0, rect.height - 1);
        for (int x = -extrusion; x < rect.width + extrusion; ++x) {
            const int column = std::clamp(x, 0, rect.width - 1);
            const std::uint8_t* source =
                &sprite.pixels[static_cast<std::size_t>(from * sprite.size.x + column) * 4];
            std::copy(source, source + 4, PixelAt(page, rect.x + x, rect.y + y));
        }
    }
}

}  // namespace

BuiltAtlas BuildAtlas(const std::string& leaf, const std::vector<SpriteSource>& sprites,
                      const PackRules& rules) {
    std::vector<IVec2> sizes;
    sizes.reserve(sprites.size());
    for (const SpriteSource& sprite : sprites) sizes.push_back(sprite.drawing.image.size);
    // Every size must already pass `FitsOnPage`, which `PackSprites` expects. Placements come back
    // in the order of `sizes`, so one index serves sprites and placements alike.
    const PackedAtlas packed = PackSprites(sizes, rules);

    BuiltAtlas atlas;
    std::string pages;
    for (std::size_t page = 0; page < packed.pageSizes.size(); ++page) {
        const IVec2 size = packed.pageSizes[page];
        // Pages start as zeros, so whatever no sprite or extrusion covers stays fully transparent.
        atlas.pages.push_back(
            {size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y) * 4)});
        pages += fmt::format("{}{}", page == 0 ? "" : ", ",
                             Json(fmt::format("{}_{}", leaf, page)).dump());
    }
    // One sprite a line, in the order of their names, so that a description reads and compares
    // easily.
    std::vector<std::size_t> order(sprites.size());
    // Indices are sorted instead of the sprites, since an index must still find its placement.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return sprites[a].name < sprites[b].name; });
    std::string lines;
    for (const std::size_t index : order) {
        const Drawing& drawing = sprites[index].drawing;
        const Placement& place = packed.placements[index];
        // The sprite is const, so a copy is bled. This comes before the copy to the page so that
        // the extruded edges carry the bled colour too.
        Image bled = drawing.image;
        BleedColour(bled);
        Blit(bled, atlas.pages[static_cast<std::size_t>(place.page)], place.rect, rules.extrusion);

        // The object is left open here, as border and pivot may follow; its closing brace is added
        // with the line below. Dumping the name through `Json` quotes and escapes it.
        std::string line =
            fmt::format(R"(		{{ "name": {}, "page": {}, "rect": [{}, {}, {}, {}])",
                        Json(sprites[index].name).dump(), place.page, place.rect.x, place.rect.y,
                        place.rect.width, place.rect.height);
        // Border and pivot are written only when they differ from no border and a centred pivot.
        if (drawing.border != Vec4(0)) {
            line += fmt::format(R"(, "border": [{}, {}, {}, {}])", drawing.border.x,
                                drawing.border.y, drawing.border.z, drawing.border.w);
        }
        if (drawing.pivot != Vec2(0.5F)) {
            line += fmt::format(R"(, "pivot": [{}, {}])", drawing.pivot.x, drawing.pivot.y);
        }
        lines += fmt::format("{}{} }}", lines.empty() ? "" : ",\n", line);
    }
    atlas.description =
        fmt::format("{{\n\t\"pages\": [{}],\n\t\"sprites\": [\n{}\n\t]\n}}\n", pages, lines);
    return atlas;
}

std::vector<fs::path> SpriteFiles(const fs::path& folder) {
    // The map keeps one file for each name and sorts by name as well.
    std::map<std::string, fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const fs::path& path = entry.path();
        const std::string stem = path.stem().string();
        if (path.extension() == ".json") {
            // Assignment replaces an .svg listed earlier, while `try_emplace` below leaves an
            // earlier .json alone, so the .json wins in whichever order the two are listed.
            files[stem] = path;
        } else if (path.extension() == ".svg") {
            files.try_emplace(stem, path);
        }
    }
    std::vector<fs::path> sorted;
    sorted.reserve(files.size());
    for (auto& [name, path] : files) sorted.push_back(std::move(path));
    return sorted;
}

std::vector<AtlasFolder> FindAtlasFolders(const fs::path& drawings) {
    std::vector<AtlasFolder> atlases;
    if (!fs::exists(drawings)) return atlases;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(drawings)) {
        // Only files directly in a folder count: a folder with nothing but subfolders gives no
        // atlas, though its subfolders are still visited. `drawings` itself is not among the
        // entries, so files lying directly in it join no atlas.
        if (!entry.is_directory() || SpriteFiles(entry.path()).empty()) continue;
        atlases.push_back({fs::relative(entry.path(), drawings).generic_string(), entry.path()});
    }
    std::sort(atlases.begin(), atlases.end(),
              [](const AtlasFolder& a, const AtlasFolder& b) { return a.name < b.name; });
    return atlases;
}

std::vector<SpriteSource> RenderSprites(const fs::path& folder) {
    std::vector<SpriteSource> sprites;
    for (const fs::path& file : SpriteFiles(folder)) {
        sprites.push_back({file.stem().string(), file, RenderDrawing(file)});
    }
    return sprites;
}

}  // namespace plume::bake
