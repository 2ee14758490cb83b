/*
 * Builds meshes from one recipe and checks their geometry, colours, pose and hull by measuring
 * vertices, not by comparing with stored results. Sampler parses the recipe anew for each test
 * that uses it. BuildUprightMesh is used for the checks of faces and colours, and BuildItemMesh
 * for those that depend on the slot pose, the board size or the hull. The last test has a recipe
 * of its own, which is too fine on purpose.
 */
#include "bake/models/item_model.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/physics/physics.h"
#include "bake/models/hull.h"
#include "bake/models/slot_pose.h"

namespace plume::bake {
namespace {

/// Every shape and pattern once: a tall thing, twice as high as it is wide.
constexpr std::string_view kEverything = R"(item sampler
kind default 2
kind default 31 red=#2040E0
colour red #E02020
colour white #FFFFFF gloss 0.8
part a capsule radius 0.25 length 1.6
  detail 4
  colour red
  stripes white every 0.6 width 0.15
part b sphere radius 0.2
  detail 4
  at 0,0.6,0
  colour white
  spots red count 6 size 0.05
part c ellipsoid radii 0.1,0.15,0.1
  detail 4
  at 0.25,0.2,0
  mirror x
  colour white
part d lathe curve 0,-0.2 0.2,-0.1 0.15,0.1 0,0.2
  detail 4
  at 0,-0.5,0
  colour red
  wedges white count 4
part e box size 0.3,0.2,0.2 round 0.05
  detail 4
  at 0,0,-0.2
  colour white
  band red from -0.03 to 0.03 axis x
part f extrude curve 0,0.2 0.15,0 0,-0.2 -0.15,0 depth 0.08 bevel 0.02
  detail 4
  at 0,0.3,-0.25
  colour red
part g tube curve -0.2,0,0 0,0.2,0 0.2,0,0 radius 0.04
  detail 4
  at 0,-0.2,-0.2
  colour white
part h torus radius 0.2 thickness 0.05
  detail 4
  at 0,-0.7,0
  colour white
part i cone radius 0.1 top 0.02 height 0.2 round 0.02
  detail 4
  at 0,0.85,0
  around 1 axis y
  colour red
)";

Recipe Sampler() {
    return ReadRecipe(kEverything, "sampler.item");
}

TEST(ItemModelTest, StaysWithinTheBudgetAndFacesOutwards) {
    const Recipe recipe = Sampler();
    const MeshData mesh = BuildUprightMesh(recipe, recipe.kinds[0]);
    // The lower limit catches a build that drops most of the parts, which the budget alone would
    // let through.
    EXPECT_GT(mesh.TriangleCount(), 200);
    EXPECT_LE(mesh.TriangleCount(), kTriangleBudget);
    // Outward faces of closed parts hold a positive volume; a part turned inside out would
    // take from it.
    double volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position;
        const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        // The signed volume of the tetrahedron between the origin and this triangle. Over a closed
        // surface the pieces outside the shape cancel out and the enclosed volume remains,
        // wherever the origin lies.
        volume += glm::dot(a, glm::cross(b, c)) / 6;
        // Each corner's normal leans the way its face does.
        const Vec3 face = glm::cross(b - a, c - a);
        // A triangle without area has a zero cross product and fails here too.
        EXPECT_GT(glm::dot(face, mesh.vertices[mesh.indices[i]].normal), 0) << i;
    }
    // About 0.126, the volume of a cylinder of radius 0.2 and height 1, which fits inside the
    // capsule of part a.
    EXPECT_GT(volume, 0.2 * 0.2 * 3.14 * 1.0);
}

TEST(ItemModelTest, ColoursFollowTheKindAndThePatterns) {
    const Recipe recipe = Sampler();
    const auto colours = [&](const RecipeKind& kind) {
        std::set<std::uint32_t> seen;
        for (const MeshVertex& v : BuildUprightMesh(recipe, kind).vertices) seen.insert(v.color);
        return seen;
    };
    // The sets must match exactly, so a blended or stray colour fails as well. Colours are packed
    // with alpha in the lowest byte: #E02020 becomes 0xE02020FF. The second kind replaces red and
    // leaves white alone.
    EXPECT_EQ(colours(recipe.kinds[0]), (std::set<std::uint32_t>{0xE02020FF, 0xFFFFFFFF}));
    EXPECT_EQ(colours(recipe.kinds[1]), (std::set<std::uint32_t>{0x2040E0FF, 0xFFFFFFFF}));
    // The glossy white and the matt red are drawn as two sub-meshes.
    EXPECT_EQ(BuildUprightMesh(recipe, recipe.kinds[0]).subMeshes.size(), 2U);
}

TEST(ItemModelTest, StandsUprightInItsSlotPoseAndFitsTheBoard) {
    const Recipe recipe = Sampler();
    for (const RecipeKind& kind : recipe.kinds) {
        const MeshData mesh = BuildItemMesh(recipe, kind);
        const SlotPose pose = SlotPoseOf(kind.theme, kind.number);
        // The mesh is stored in its slot pose, so the tilt about x is applied here to see it as it
        // stands in the row. The two kinds have tilts of -90 and 0, which covers a turned and an
        // unturned mesh.
        const Quat row = FromEuler({pose.tiltX, 0, 0});
        // Starts with the limits the wrong way round, so the first vertex sets both.
        Vec3 low{1e9F};
        Vec3 high{-1e9F};
        for (const MeshVertex& v : mesh.vertices) {
            low = glm::min(low, row * v.position);
            high = glm::max(high, row * v.position);
        }
        const Vec3 size = high - low;
        // The sampler is tall: in the row it stands on its foot, its middle on the spin's axis.
        EXPECT_GT(size.y, 1.5F * size.x) << kind.number;
        EXPECT_NEAR(size.y, BoardSizeOf(pose), 1e-3F) << kind.number;
        // Opposite limits add up to zero when the mesh is centred, such as -0.4 and 0.4. Depth is
        // not checked.
        EXPECT_NEAR(low.x + high.x, 0, 1e-3F);
        EXPECT_NEAR(low.y + high.y, 0, 1e-3F);
    }
    EXPECT_EQ(SlotPoseOf("default", 2).tiltX, -90);
    EXPECT_EQ(SlotPoseOf("default", 31).tiltX, 0);
    EXPECT_EQ(SlotPoseOf("eggs", 2).scale, 0.55F);
}

TEST(ItemModelTest, TheHullHoldsTheMeshWithFewCorners) {
    const Recipe recipe = Sampler();
    const MeshData mesh = BuildItemMesh(recipe, recipe.kinds[0]);
    EXPECT_LE(static_cast<int>(mesh.hull.size()), kMostHullCorners);
    EXPECT_GE(mesh.hull.size(), 8U);
    float worst = -1;
    for (const MeshVertex& v : mesh.vertices) {
        // Keeps the vertex that stands out furthest. It may do so by no more than the physics
        // margin.
        worst = std::max(worst, DistanceOutside(mesh.hull, v.position));
    }
    EXPECT_LE(worst, Physics::kMargin);
    // Close: the hull's corners are the mesh's own outermost points, or barely beyond.
    for (const Vec3& corner : mesh.hull) {
        // Looks for the mesh vertex closest to this corner. Without this check a hull far too
        // large would pass, since it holds the mesh as well.
        float nearest = 1e9F;
        for (const MeshVertex& v : mesh.vertices) {
            nearest = std::min(nearest, glm::length(v.position - corner));
        }
        EXPECT_LT(nearest, Physics::kMargin);
    }
}

TEST(ItemModelTest, TooManyTrianglesFailWithTheFile) {
    const Recipe recipe = ReadRecipe(
        "item heavy\nkind default 1\ncolour c #FFFFFF\npart p sphere detail 80\n colour c",
        "heavy.item");
    try {
        // The builder gets no file name here, so the one given to ReadRecipe has to travel inside
        // the recipe to reach the message.
        BuildItemMesh(recipe, recipe.kinds[0]);
        FAIL() << "no error";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("heavy.item"), std::string::npos);
    }
}

}  // namespace
}  // namespace plume::bake
