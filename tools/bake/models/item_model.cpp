/*
 * Turns a recipe and one of its kinds into a mesh. PaletteOf resolves the colours; BuildPart makes
 * each part as loose triangles, cuts and paints its patterns, lays spots on it and sets its copies
 * in the item's space; BuildSoup joins the parts and holds them to the triangle budget. Weld then
 * shares vertices and splits the indices by look. BuildUprightMesh stops there, in the recipe's
 * own units, while BuildItemMesh centres, sizes and tilts the item for its slot before welding,
 * then fits a hull and checks the result.
 */
#include "bake/models/item_model.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <tuple>

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "bake/models/hull.h"
#include "bake/models/shapes.h"
#include "bake/models/slot_pose.h"

namespace plume::bake {

namespace {

/// A recipe's colours resolved for one kind, and the looks they are drawn with.
struct Palette {
    // From a colour's name to its RGBA value and its index in `looks`. `Of` has no fallback, so it
    // expects a name that the recipe defines.
    std::map<std::string, std::pair<std::uint32_t, int>, std::less<>> colors;
    std::vector<SurfaceLook> looks;

    std::pair<std::uint32_t, int> Of(std::string_view name) const {
        return colors.find(name)->second;
    }
};

Palette PaletteOf(const Recipe& recipe, const RecipeKind& kind) {
    Palette palette;
    for (const RecipeColor& color : recipe.colors) {
        std::uint32_t rgba = color.rgba;
        for (const auto& [name, replacement] : kind.recolors) {
            // A recolour swaps the RGBA value alone; gloss and smoothness stay the recipe's. If
            // several name the same colour, the last one wins.
            if (name == color.name) rgba = replacement;
        }
        // White, as the colour itself travels in the vertices. Colours of equal gloss and
        // smoothness thus share one look, and Weld puts them in one sub-mesh.
        const SurfaceLook look{kWhite, color.gloss, color.smoothness};
        auto found = std::find(palette.looks.begin(), palette.looks.end(), look);
        if (found == palette.looks.end()) {
            palette.looks.push_back(look);
            found = palette.looks.end() - 1;
        }
        palette.colors[color.name] = {rgba, static_cast<int>(found - palette.looks.begin())};
    }
    return palette;
}

Vec3 Centroid(const SoupTriangle& t) {
    return (t.position[0] + t.position[1] + t.position[2]) / 3.0F;
}

/// The two axes across `axis`, in turn.
std::pair<int, int> Across(int axis) {
    // Cyclic order, so axis 1 gives (2, 0). Inside and CutForPattern both take their wedge angles
    // from this pair; a change here has to suit both.
    return {(axis + 1) % 3, (axis + 2) % 3};
}

bool Inside(const Pattern& pattern, Vec3 p) {
    const float along = p[pattern.axis];
    switch (pattern.kind) {
        case PatternKind::Band:
            return along >= pattern.from && along <= pattern.to;
        case PatternKind::Stripes: {
            // `fmod` keeps the sign of its first argument, so places below the offset need one
            // period added. With offset 0, every 0.2 and width 0.05, a place at -0.17 becomes 0.03
            // and is in a stripe; -0.03 becomes 0.17 and is not.
            const float phase = std::fmod(along - pattern.offset, pattern.every);
            return (phase < 0 ? phase + pattern.every : phase) < pattern.width;
        }
        case PatternKind::Wedges: {
            const auto [u, v] = Across(pattern.axis);
            // Half a turn over the count, so a count of 4 gives eight sectors of 45 degrees, every
            // other one coloured. Adding pi to the angle keeps the sector number from going
            // negative.
            const float sector = kPi / static_cast<float>(pattern.count);
            const float angle = std::atan2(p[v], p[u]) + kPi;
            return static_cast<int>(std::floor(angle / sector)) % 2 == 0;
        }
        case PatternKind::Spots:
            return false;
    }
    return false;
}

void CutForPattern(Soup& soup, const Pattern& pattern) {
    Vec3 axis{0};
    axis[pattern.axis] = 1;
    switch (pattern.kind) {
        case PatternKind::Band:
            CutBySlabs(soup, axis, {pattern.from, pattern.to});
            break;
        case PatternKind::Stripes: {
            float low = 1e30F;
            float high = -1e30F;
            for (const SoupTriangle& t : soup) {
                for (const Vec3& p : t.position) {
                    low = std::min(low, p[pattern.axis]);
                    high = std::max(high, p[pattern.axis]);
                }
            }
            // The last stripe start at or below the lowest point, so that a stripe already under
            // way there still gets its upper edge cut. With low -0.5, offset 0 and every 0.2, the
            // floor of -2.5 is -3 and the first plane is at -0.6.
            const float first =
                pattern.offset + std::floor((low - pattern.offset) / pattern.every) * pattern.every;
            std::vector<float> planes;
            for (float at = first; at <= high; at += pattern.every) {
                planes.push_back(at);
                planes.push_back(at + pattern.width);
            }
            CutBySlabs(soup, axis, planes);
            break;
        }
        case PatternKind::Wedges: {
            const auto [u, v] = Across(pattern.axis);
            for (int k = 0; k < pattern.count; ++k) {
                // Each plane runs through the axis and bounds sectors on both sides of it, so half
                // a turn of planes is enough: a count of 4 cuts at 0, 45, 90 and 135 degrees.
                const float angle = kPi * static_cast<float>(k) / static_cast<float>(pattern.count);
                Vec3 normal{0};
                normal[u] = -std::sin(angle);
                normal[v] = std::cos(angle);
                CutByPlane(soup, normal, 0);
            }
            break;
        }
        case PatternKind::Spots:
            break;
    }
}

/// Little lenses spread over the surface, each facing out where it sits.
Soup Spots(const Soup& surface, const Pattern& pattern) {
    Vec3 low{1e30F};
    Vec3 high{-1e30F};
    for (const SoupTriangle& t : surface) {
        for (const Vec3& p : t.position) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }
    const Vec3 middle = (low + high) * 0.5F;
    const float height = pattern.height < 0 ? pattern.size / 3 : pattern.height;
    const float radius = pattern.size / 2;
    const float turn = static_cast<float>(pattern.seed) * 0.7548777F * 2 * kPi;
    // Directions of a golden spiral over the sphere, `tries` of them; a spot where one meets the
    // surface within the pattern's range.
    const auto direction = [&](int i, int tries) {
        // Even steps in height give each direction an equal share of the sphere, and the half step
        // keeps them off the poles: four tries give 0.75, 0.25, -0.25 and -0.75.
        const float y = 1 - 2 * (static_cast<float>(i) + 0.5F) / static_cast<float>(tries);
        const float r = std::sqrt(std::max(0.0F, 1 - y * y));
        const float angle = static_cast<float>(i) * 2.3999632F + turn;
        return Vec3{r * std::cos(angle), y, r * std::sin(angle)};
    };
    const auto within = [&](Vec3 at) {
        return !pattern.limited ||
               (at[pattern.axis] >= pattern.from && at[pattern.axis] <= pattern.to);
    };
    // More directions than spots where only part of the surface takes them.
    int tries = pattern.count;
    while (pattern.limited && tries < pattern.count * 40) {
        int inside = 0;
        for (int i = 0; i < tries; ++i) {
            const Vec3 d = direction(i, tries);
            const std::optional<SoupHit> hit = LastHit(surface, middle, d);
            if (hit && within(middle + d * hit->distance)) ++inside;
        }
        if (inside >= pattern.count) break;
        // Grows by a quarter, as in 10, 12, 15, 18; below 4 the whole-number quarter is nothing,
        // and the `+ 1` keeps the loop going. The step can overshoot, so a limited pattern may get
        // a few more spots than its count.
        tries = std::max(tries + 1, tries * 5 / 4);
    }
    Soup spots;
    for (int i = 0; i < tries; ++i) {
        const Vec3 d = direction(i, tries);
        const std::optional<SoupHit> hit = LastHit(surface, middle, d);
        if (!hit) continue;
        const Vec3 at = middle + d * hit->distance;
        if (!within(at)) continue;
        const Vec3 n = hit->normal;
        // The cross product vanishes if both directions are parallel, so a normal close to
        // vertical is crossed with another axis.
        const Vec3 u = glm::normalize(glm::cross(n, std::abs(n.y) < 0.9F ? kUp : kRight));
        const Vec3 v = glm::cross(n, u);
        // The rim lies on the surface, lifted a little so that the spot's flat facets stay
        // above the curve beneath them.
        const float lift = std::max(0.012F, radius * radius * 0.35F);
        const Vec3 tip = at + n * (height + lift);
        const int rim = radius > 0.07F ? 8 : 6;
        std::vector<Vec3> edge;
        for (int k = 0; k < rim; ++k) {
            const float a = 2 * kPi * static_cast<float>(k) / static_cast<float>(rim);
            // A rim point starts in the plane that touches the surface at the spot, then slides
            // along the ray from the middle onto the surface, so the rim follows the curve. Where
            // that ray misses, the flat point serves.
            const Vec3 toward = at + radius * (u * std::cos(a) + v * std::sin(a)) - middle;
            const std::optional<SoupHit> onSurface =
                LastHit(surface, middle, glm::normalize(toward));
            edge.push_back(onSurface ? middle + glm::normalize(toward) * onSurface->distance +
                                           onSurface->normal * lift
                                     : at + radius * (u * std::cos(a) + v * std::sin(a)));
        }
        Soup lens;
        for (int k = 0; k < rim; ++k) {
            AddTriangle(lens, tip, edge[static_cast<std::size_t>(k)],
                        edge[static_cast<std::size_t>((k + 1) % rim)]);
        }
        // Outwards is along the surface's normal.
        if (!lens.empty()) {
            // The triangles of the fan share one winding, so the first speaks for them all.
            const SoupTriangle& t = lens.front();
            if (glm::dot(glm::cross(t.position[1] - t.position[0], t.position[2] - t.position[0]),
                         n) < 0) {
                Flip(lens);
            }
        }
        ComputeNormals(lens, 80);
        spots.insert(spots.end(), lens.begin(), lens.end());
    }
    return spots;
}

// Read from the right: the part is scaled in its own axes, then turned, then moved.
Mat4 Placement(const RecipePart& part) {
    return glm::translate(Mat4(1), part.at) * glm::mat4_cast(FromEuler(part.turn)) *
           glm::scale(Mat4(1), part.scale);
}

/// The part, coloured, placed and copied into the item's space.
Soup BuildPart(const Recipe& recipe, const RecipePart& part, const Palette& palette) {
    Soup soup = MakeShape(part, recipe.file);
    ComputeNormals(soup, part.crease);
    // The cuts of all patterns come before any painting: once no triangle straddles a pattern's
    // edge, its centroid can answer for the whole of it. Where two patterns overlap, the later
    // one's colour stays.
    for (const Pattern& pattern : part.patterns) CutForPattern(soup, pattern);
    const auto [baseColor, baseLook] = palette.Of(part.color);
    for (SoupTriangle& t : soup) {
        t.color = baseColor;
        t.look = baseLook;
        for (const Pattern& pattern : part.patterns) {
            if (Inside(pattern, Centroid(t))) {
                std::tie(t.color, t.look) = palette.Of(pattern.color);
            }
        }
    }
    Soup spots;
    for (const Pattern& pattern : part.patterns) {
        if (pattern.kind != PatternKind::Spots) continue;
        // Spots gather in a list of their own, so the rays of a second spot pattern meet the bare
        // part and not the first one's lenses.
        Soup some = Spots(soup, pattern);
        const auto [color, look] = palette.Of(pattern.color);
        for (SoupTriangle& t : some) {
            t.color = color;
            t.look = look;
        }
        spots.insert(spots.end(), some.begin(), some.end());
    }
    soup.insert(soup.end(), spots.begin(), spots.end());
    Transform(soup, Placement(part));

    Soup placed;
    const std::vector<Soup> mirrored = [&] {
        if (part.mirror < 0) return std::vector<Soup>{soup};
        Soup copy = soup;
        Vec3 flip{1};
        flip[part.mirror] = -1;
        Transform(copy, glm::scale(Mat4(1), flip));
        return std::vector<Soup>{soup, copy};
    }();
    for (const Soup& one : mirrored) {
        // The part is already placed, so mirroring and spinning go about the item's origin. A
        // mirrored part with `around` 3 comes out six times.
        for (int k = 0; k < part.around; ++k) {
            Soup copy = one;
            Vec3 axis{0};
            axis[part.aroundAxis] = 1;
            const float angle = 2 * kPi * static_cast<float>(k) / static_cast<float>(part.around);
            if (k > 0) Transform(copy, glm::rotate(Mat4(1), angle, axis));
            placed.insert(placed.end(), copy.begin(), copy.end());
        }
    }
    return placed;
}

/// Shares the corners that agree in place, normal and colour, one sub-mesh for each look.
MeshData Weld(const Soup& soup, const std::vector<SurfaceLook>& looks) {
    MeshData mesh;
    using Key = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::int32_t, std::int32_t,
                           std::int32_t, std::uint32_t>;
    // One map serves all the looks, so triangles of different looks can share a vertex. Places
    // must match to the bit, normals only after rounding to steps of 1/32767.
    std::map<Key, std::uint32_t> index;
    for (int look = 0; look < static_cast<int>(looks.size()); ++look) {
        // Gathering the triangles look by look makes each sub-mesh one unbroken run of indices. A
        // look that no triangle uses gets no sub-mesh.
        const auto first = static_cast<std::uint32_t>(mesh.indices.size());
        for (const SoupTriangle& t : soup) {
            if (t.look != look) continue;
            for (int i = 0; i < 3; ++i) {
                const Vec3 p = t.position[i];
                const Vec3 n = glm::normalize(t.normal[i]);
                const Key key{std::bit_cast<std::uint32_t>(p.x),
                              std::bit_cast<std::uint32_t>(p.y),
                              std::bit_cast<std::uint32_t>(p.z),
                              static_cast<std::int32_t>(std::lround(n.x * 32767)),
                              static_cast<std::int32_t>(std::lround(n.y * 32767)),
                              static_cast<std::int32_t>(std::lround(n.z * 32767)),
                              t.color};
                auto [found, added] =
                    index.try_emplace(key, static_cast<std::uint32_t>(mesh.vertices.size()));
                if (added) mesh.vertices.push_back({p, n, t.color});
                mesh.indices.push_back(found->second);
            }
        }
        const auto count = static_cast<std::uint32_t>(mesh.indices.size()) - first;
        if (count > 0)
            mesh.subMeshes.push_back({first, count, looks[static_cast<std::size_t>(look)]});
    }
    mesh.bounds = BoundsOf(mesh.vertices);
    return mesh;
}

// Also fills `palette`, whose looks the caller needs for Weld. The error lists the triangles of
// each part, as in "body 320, stem 48", to show where the budget went.
Soup BuildSoup(const Recipe& recipe, const RecipeKind& kind, Palette& palette) {
    palette = PaletteOf(recipe, kind);
    Soup item;
    std::string parts;
    for (const RecipePart& part : recipe.parts) {
        const Soup soup = BuildPart(recipe, part, palette);
        item.insert(item.end(), soup.begin(), soup.end());
        parts += fmt::format("{}{} {}", parts.empty() ? "" : ", ", part.name, soup.size());
    }
    if (static_cast<int>(item.size()) > kTriangleBudget) {
        throw DataError(fmt::format("{}: the item has {} triangles, more than {} ({})", recipe.file,
                                    item.size(), kTriangleBudget, parts));
    }
    return item;
}

}  // namespace

// Leaves the item where the recipe puts it: no centring, sizing, tilt or hull.
MeshData BuildUprightMesh(const Recipe& recipe, const RecipeKind& kind) {
    Palette palette;
    const Soup item = BuildSoup(recipe, kind, palette);
    return Weld(item, palette.looks);
}

MeshData BuildItemMesh(const Recipe& recipe, const RecipeKind& kind) {
    Palette palette;
    Soup item = BuildSoup(recipe, kind, palette);

    // Centred on the axis that the row spins it about, and sized by the larger of its height and
    // the width that it sweeps when it spins.
    Vec3 low{1e30F};
    Vec3 high{-1e30F};
    for (const SoupTriangle& t : item) {
        for (const Vec3& p : t.position) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }
    const Vec3 middle = (low + high) * 0.5F;
    float sweep = 0;
    for (const SoupTriangle& t : item) {
        for (const Vec3& p : t.position) {
            sweep = std::max(sweep, glm::length(Vec2(p.x - middle.x, p.z - middle.z)));
        }
    }
    // The sweep is a radius, hence the 2. With height 2 and sweep 1.25 the item measures 2.5
    // across, and a board size of 1 scales it by 0.4.
    const float across = std::max(high.y - low.y, 2 * sweep);
    const SlotPose pose = SlotPoseOf(kind.theme, kind.number);
    const float scale = BoardSizeOf(pose) / across;
    // The row sets the model's rotation to its tilt: undo that tilt here, so that it stands.
    const Mat4 standUp = glm::mat4_cast(glm::inverse(FromEuler({pose.tiltX, 0, 0})));
    // Applied from the right: the middle is in recipe units, so it has to go to the origin before
    // the scale and the turn, which then leave it there.
    Transform(item, standUp * glm::scale(Mat4(1), Vec3(scale)) * glm::translate(Mat4(1), -middle));

    MeshData mesh = Weld(item, palette.looks);
    std::vector<Vec3> points;
    for (const MeshVertex& v : mesh.vertices) points.push_back(v.position);
    // Fitted after the scaling, because the hull's tolerance is a fixed length in the units of the
    // finished model.
    mesh.hull = FitHull(points);
    CheckMeshData(mesh, recipe.file);
    return mesh;
}

}  // namespace plume::bake
