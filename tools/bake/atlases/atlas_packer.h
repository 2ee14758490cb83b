#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace plume::bake {

/// How sprites are laid out on the pages of an atlas.
struct PackRules {
    /// Copies of a sprite's edge pixels around it, so that a scaled sprite blends with itself.
    int extrusion = 2;
    /// Transparent pixels between the extruded edges of neighbours, so that none bleeds into
    /// another.
    int padding = 2;
    /// The largest page, in pixels each way; a power of two.
    int maxPageSize = 2048;
};

/// Where one sprite went.
struct Placement {
    int page = 0;
    /// The sprite itself, without its extrusion: columns from the left, rows from the top.
    PixelRect rect;
};

/// The pages of an atlas and the place of every sprite on them.
struct PackedAtlas {
    /// Each a power of two each way, as small as holds its sprites.
    std::vector<IVec2> pageSizes;
    /// In the order of the sizes that were packed.
    std::vector<Placement> placements;
};

/// Whether a sprite of this size in pixels, extruded and padded, fits on the largest page.
bool FitsOnPage(IVec2 size, const PackRules& rules);

/// Packs sprites of the given sizes in pixels into as few pages as it can, each as small as it can.
/// The same sizes always give the same layout. Every size must fit on a page.
PackedAtlas PackSprites(std::span<const IVec2> sizes, const PackRules& rules);

}  // namespace plume::bake
