/*
 * Makes a mesh for each of a list of shape descriptions and checks that its surface has no holes
 * and faces outwards. Each description becomes the first part of a tiny recipe, goes through the
 * real parser and then through MakeShape, and the triangles are judged by their edges and their
 * volume.
 */
#include "bake/models/shapes.h"

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace plume::bake {
namespace {

using Corner = std::tuple<long, long, long>;

// Rounds to steps of 0.0001, so corners that were computed separately and differ by a rounding
// error still count as one: 0.30001 and 0.3 both give 3000.
Corner KeyOf(Vec3 p) {
    return {std::lround(p.x * 1e4F), std::lround(p.y * 1e4F), std::lround(p.z * 1e4F)};
}

/// Every shape is closed and turned one way: each edge is met once in each direction, and the
/// faces hold a positive volume.
TEST(ShapesTest, EveryShapeIsClosedAndFacesOutwards) {
    // Several shapes come in variants that close differently. The second lathe, for example,
    // begins and ends away from the axis, so it needs caps.
    const char* const shapes[] = {
        "sphere radius 0.5",
        "ellipsoid radii 0.2,0.4,0.3",
        "lathe curve 0,-0.5 0.3,-0.3 0.4,0.1 0,0.4",
        "lathe points 0.2,-0.3 0.4,0 0.2,0.3",
        "box size 0.6,0.4,0.3 round 0.08",
        "box size 1",
        "extrude points -0.5,-0.3 0.5,-0.3 0.5,0.35 depth 0.6 bevel 0.04",
        "extrude points -0.42,0.4 0.42,0.4 0,-0.55 depth 0.12 bevel 0.03",
        "extrude curve 0,0.2 0.15,0 0,-0.2 -0.15,0 depth 0.08",
        "tube curve -0.2,0,0 0,0.2,0 0.2,0,0 radius 0.05",
        "tube points 0,0,0 0,0.5,0 radius 0.1 flat",
        "torus radius 0.3 thickness 0.1",
        "capsule radius 0.2 length 0.8",
        "cone radius 0.3 top 0.1 height 0.5 round 0.04",
        "cone radius 0.3 top 0 height 0.5",
    };
    for (const char* shape : shapes) {
        const std::string text = std::string("item t\nkind default 1\ncolour c #FFFFFF\npart p ") +
                                 shape + "\n colour c\n";
        const Recipe recipe = ReadRecipe(text, "t.item");
        const Soup soup = MakeShape(recipe.parts[0], "t.item");
        std::map<std::pair<Corner, Corner>, int> edges;
        for (const SoupTriangle& t : soup) {
            for (int i = 0; i < 3; ++i) {
                // Counts directed edges: a triangle gives 0 to 1, 1 to 2 and 2 to 0. A neighbour
                // turned the same way runs along the shared edge in the opposite direction.
                ++edges[{KeyOf(t.position[i]), KeyOf(t.position[(i + 1) % 3])}];
            }
        }
        int unmatched = 0;
        for (const auto& [edge, count] : edges) {
            const auto reverse = edges.find({edge.second, edge.first});
            if (count != 1 || reverse == edges.end() || reverse->second != 1) ++unmatched;
        }
        EXPECT_EQ(unmatched, 0) << shape;
        // A shape turned wholly inside out still has matching edges; only the sign of its volume
        // gives it away.
        EXPECT_GT(SignedVolume(soup), 0) << shape;
    }
}

}  // namespace
}  // namespace plume::bake
