#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace plume::bake {

/// A named colour of a recipe, with how its surface shines.
struct RecipeColor {
    std::string name;
    /// 0xRRGGBBAA in sRGB.
    std::uint32_t rgba = 0xFFFFFFFF;
    /// From 0 (matt) to 1 (lacquer).
    float gloss = 0.35F;
    /// From 0 (a wide, soft highlight) to 1 (a small, sharp one).
    float smoothness = 0.6F;
};

/// The shapes that a part can take. Sizes are in the recipe's own units; the baker scales the
/// whole item to its size on the board.
enum class ShapeKind {
    /// `radius`.
    Sphere,
    /// `radii` on x, y and z.
    Ellipsoid,
    /// A profile of (radius, height) points turned about y; `curve` makes it smooth.
    Lathe,
    /// `size`, with edges rounded by `round`.
    Box,
    /// An outline in x and y, `depth` deep along z, its rims rounded by `bevel`.
    Extrude,
    /// A tube of `radius` (or one radius a point) along a path of points.
    Tube,
    /// A ring about y: `radius` to the middle of the tube, `thickness` the tube's radius.
    Torus,
    /// Along y: `radius` and the whole `length`, caps included.
    Capsule,
    /// Along y: `radius` at the foot, `top` at the head, `height`, rims rounded by `round`.
    Cone,
};

/// How a pattern colours its part, or adds to it.
enum class PatternKind {
    /// The slab from `from` to `to` along `axis`.
    Band,
    /// Slabs `width` wide every `every` along `axis`, the first at `offset`.
    Stripes,
    /// Every other one of 2 x `count` sectors about `axis`.
    Wedges,
    /// `count` little lenses `size` across and `height` high, spread over the surface.
    Spots,
};

struct Pattern {
    PatternKind kind = PatternKind::Band;
    std::string color;
    /// 0, 1 or 2 for x, y or z.
    int axis = 1;
    float from = 0;
    float to = 0;
    float every = 1;
    float width = 0.5F;
    float offset = 0;
    int count = 1;
    float size = 0.05F;
    /// Negative: a third of the size.
    float height = -1;
    /// Turns the spread of spots.
    int seed = 0;
    /// Spots only where the surface lies between `from` and `to` along `axis`, if they differ.
    bool limited = false;
    int line = 0;
};

/// One shaped, coloured piece of an item, placed in the item's space.
struct RecipePart {
    std::string name;
    int line = 0;
    ShapeKind shape = ShapeKind::Sphere;

    float radius = 0.5F;
    float top = -1;
    float thickness = 0.1F;
    float height = 1;
    float length = 1;
    float depth = 0.2F;
    float bevel = 0;
    float round = 0;
    Vec3 size{1};
    Vec3 radii{0.5F};
    /// The lathe's profile or the extrusion's outline.
    std::vector<Vec2> outline;
    /// The tube's path, and its radius at each point when given.
    std::vector<Vec3> path;
    std::vector<float> pathRadii;
    bool curved = false;
    bool flatCaps = false;
    /// Facets around (a box: four times the facets of a rounded edge); 0 for the shape's own.
    int detail = 0;

    Vec3 at{0};
    /// Degrees about z, then x, then y.
    Vec3 turn{0};
    Vec3 scale{1};
    /// -1, or the axis across which a mirrored copy is added.
    int mirror = -1;
    /// Copies evenly turned about `aroundAxis` through the item's origin.
    int around = 1;
    int aroundAxis = 1;
    /// Neighbouring faces that meet at a smaller angle, in degrees, are shaded as one smooth
    /// surface.
    float crease = 40;

    std::string color;
    std::vector<Pattern> patterns;
};

/// One kind that a recipe makes: the theme, the number, and colours that differ from the recipe's.
struct RecipeKind {
    std::string theme;
    int number = 0;
    std::vector<std::pair<std::string, std::uint32_t>> recolors;
    int line = 0;
};

/// A thing as its recipe describes it. The item stands upright along y with its best face towards
/// -z, the viewer.
struct Recipe {
    std::string name;
    /// Where it was read from, for messages.
    std::string file;
    std::vector<RecipeKind> kinds;
    std::vector<RecipeColor> colors;
    std::vector<RecipePart> parts;

    /// Null if there is no colour of the name.
    const RecipeColor* FindColor(std::string_view name) const;
};

/// Reads a recipe. Throws `DataError` naming `file` and the line if the text is wrong.
///
///     item strawberry
///     kind default 1
///     colour red #E8313F gloss 0.6
///     part body lathe curve 0,-0.5 0.3,-0.4 0.45,0 0,0.45
///       colour red
///       spots seed count 30 size 0.05
Recipe ReadRecipe(std::string_view text, std::string_view file);

}  // namespace plume::bake
