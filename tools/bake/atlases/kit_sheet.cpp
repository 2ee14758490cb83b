#include "bake/atlases/kit_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/image.h"
#include "bake/atlases/atlas_building.h"

namespace plume::bake {

namespace {

[[maybe_unused]] const bool kRegistered = RegisterStage({"kit-sheet", &BakeKitSheet});

constexpr int kSheetWidth = 2400;
constexpr int kGap = 28;
constexpr int kAtlasGap = 72;
/// Taller drawings, such as a backdrop, are shown smaller.
constexpr int kTallest = 900;
/// A sliced sprite is shown once as drawn, then stretched by this much each way.
constexpr Vec2 kStretch{2.2F, 1.5F};
constexpr std::uint8_t kBackground[3] = {0x4A, 0x86, 0xD8};

struct Region {
    Vec2 min;
    Vec2 size;
};

/// The bilinear colour of a point of the picture, in its pixels, premultiplied.
Vec4 Sample(const Image& image, Vec2 at) {
    const Vec2 clamped = glm::clamp(at - 0.5F, Vec2(0), Vec2(image.size - 1));
    const IVec2 low{clamped};
    const IVec2 high = glm::min(low + 1, image.size - 1);
    const Vec2 t = clamped - Vec2(low);
    const auto pixel = [&image](int x, int y) {
        const std::uint8_t* p = &image.pixels[static_cast<std::size_t>(y * image.size.x + x) * 4];
        const float alpha = p[3] / 255.0F;
        return Vec4(p[0] / 255.0F * alpha, p[1] / 255.0F * alpha, p[2] / 255.0F * alpha, alpha);
    };
    const Vec4 top = glm::mix(pixel(low.x, low.y), pixel(high.x, low.y), t.x);
    const Vec4 bottom = glm::mix(pixel(low.x, high.y), pixel(high.x, high.y), t.x);
    return glm::mix(top, bottom, t.y);
}

/// Draws a region of the picture over a region of the sheet, scaled to fit it.
void Draw(const Image& image, Region from, Image& sheet, Region to) {
    const IVec2 first{glm::floor(to.min)};
    const IVec2 last{glm::ceil(to.min + to.size)};
    for (int y = std::max(first.y, 0); y < std::min(last.y, sheet.size.y); ++y) {
        for (int x = std::max(first.x, 0); x < std::min(last.x, sheet.size.x); ++x) {
            const Vec2 fraction = (Vec2(x, y) + 0.5F - to.min) / to.size;
            if (fraction.x < 0 || fraction.y < 0 || fraction.x > 1 || fraction.y > 1) continue;
            const Vec4 colour = Sample(image, from.min + fraction * from.size);
            std::uint8_t* p = &sheet.pixels[static_cast<std::size_t>(y * sheet.size.x + x) * 4];
            for (int part = 0; part < 3; ++part) {
                p[part] = static_cast<std::uint8_t>(
                    std::lround(colour[part] * 255 + p[part] * (1 - colour.a)));
            }
        }
    }
}

/// Draws a sliced sprite at `size`, keeping its border as it is.
void DrawSliced(const Drawing& drawing, Image& sheet, Vec2 at, Vec2 size) {
    const Vec2 source{drawing.image.size};
    // Columns and rows from the upper left: border left, middle, border right.
    const float fromX[4] = {0, drawing.border.x, source.x - drawing.border.z, source.x};
    const float fromY[4] = {0, drawing.border.w, source.y - drawing.border.y, source.y};
    const float toX[4] = {0, drawing.border.x, size.x - drawing.border.z, size.x};
    const float toY[4] = {0, drawing.border.w, size.y - drawing.border.y, size.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Region from{{fromX[column], fromY[row]},
                              {fromX[column + 1] - fromX[column], fromY[row + 1] - fromY[row]}};
            const Region to{at + Vec2(toX[column], toY[row]),
                            {toX[column + 1] - toX[column], toY[row + 1] - toY[row]}};
            if (from.size.x > 0 && from.size.y > 0) Draw(drawing.image, from, sheet, to);
        }
    }
}

struct Tile {
    const Drawing* drawing;
    Vec2 size;
    bool stretched;
};

}  // namespace

void BakeKitSheet(const StageFolders& folders) {
    std::vector<std::vector<SpriteSource>> atlases;
    for (const AtlasFolder& atlas : FindAtlasFolders(folders.assets / "ui")) {
        atlases.push_back(RenderSprites(atlas.folder));
    }

    // Lay the tiles out in rows first, to learn the height of the sheet.
    struct Placed {
        Tile tile;
        Vec2 at;
    };
    std::vector<Placed> placed;
    Vec2 cursor{kGap};
    float rowHeight = 0;
    const auto place = [&](const Tile& tile) {
        if (cursor.x + tile.size.x > kSheetWidth - kGap && cursor.x > kGap) {
            cursor = {kGap, cursor.y + rowHeight + kGap};
            rowHeight = 0;
        }
        placed.push_back({tile, cursor});
        cursor.x += tile.size.x + kGap;
        rowHeight = std::max(rowHeight, tile.size.y);
    };
    for (const std::vector<SpriteSource>& atlas : atlases) {
        for (const SpriteSource& sprite : atlas) {
            const Drawing& drawing = sprite.drawing;
            Vec2 size{drawing.image.size};
            if (size.y > kTallest) size *= kTallest / size.y;
            place({&drawing, size, false});
            if (drawing.border == Vec4(0)) continue;
            // Stretched only along a side whose middle is meant to stretch, not a seam of a pixel.
            const Vec2 middle = size - Vec2(drawing.border.x + drawing.border.z,
                                            drawing.border.y + drawing.border.w);
            const Vec2 stretch{middle.x >= size.x / 8 ? kStretch.x : 1,
                               middle.y >= size.y / 8 ? kStretch.y : 1};
            place({&drawing, size * stretch, true});
        }
        cursor = {kGap, cursor.y + rowHeight + kAtlasGap};
        rowHeight = 0;
    }

    const IVec2 size{kSheetWidth, static_cast<int>(cursor.y)};
    Image sheet{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y) * 4)};
    for (std::size_t i = 0; i < sheet.pixels.size(); i += 4) {
        std::copy(kBackground, kBackground + 3, &sheet.pixels[i]);
        sheet.pixels[i + 3] = 255;
    }
    for (const Placed& item : placed) {
        const Drawing& drawing = *item.tile.drawing;
        if (item.tile.stretched) {
            DrawSliced(drawing, sheet, item.at, item.tile.size);
        } else {
            Draw(drawing.image, {Vec2(0), Vec2(drawing.image.size)}, sheet,
                 {item.at, item.tile.size});
        }
    }
    WritePng(folders.data / "kit.png", sheet);
}

}  // namespace plume::bake
