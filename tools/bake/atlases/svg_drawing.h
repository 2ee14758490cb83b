#pragma once

#include <filesystem>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace plume::bake {

/// A drawing rendered for an atlas, with what its source says about placing and stretching it.
///
/// The root element of the SVG may carry, in the namespace "urn:plume:sprite" (prefix `plume`):
///
///     plume:slice="24 30"       the nine-slice border in the pixels of its width and height,
///                               as CSS orders it: one number for all edges, two for top and
///                               bottom then left and right, four for top, right, bottom, left
///     plume:pivot="0.5 0"       the point that stays put, as fractions from the lower left
///     plume:scale="2"           atlas pixels to a pixel of the drawing; 1 if not given
///
/// A sidecar beside a sprite's name, "name.json", may give the same as "slice", "pivot" and
/// "scale", and "drawing": the SVG to render, relative to the sidecar, so that one drawing can
/// serve several atlases or sizes. The sidecar's values win.
struct Drawing {
    /// Straight alpha, rows from the top.
    Image image;
    /// Pixels kept unstretched at the left, bottom, right and top edge.
    Vec4 border{0};
    Vec2 pivot{0.5F};
};

/// Renders the sprite whose source is `file`: an SVG, or a sidecar that names one. Throws
/// `DataError` naming the file if it is missing, malformed or has no size.
Drawing RenderDrawing(const std::filesystem::path& file);

}  // namespace plume::bake
