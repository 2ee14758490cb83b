/*
 * Runs the model bake on temporary folders and then inspects the models in the game's own data.
 * The fixture writes two recipes, and the tests change, add or remove one before they call
 * BakeError, which bakes and returns the message of a DataError. A second bake into the same
 * folder shows that results without a recipe go away and unchanged ones stay untouched. The last
 * test needs no fixture: it instantiates the baked models in a test engine and measures them.
 */
#include "bake/models/models_stage.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/template.h"
#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/physics/convex_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component_registry.h"
#include "bake/models/contact_sheet.h"
#include "bake/models/hull.h"
#include "bake/models/item_model.h"
#include "bake/templates/component_classes.h"
#include "support/test_engine.h"

namespace plume::bake {
namespace {

namespace fs = std::filesystem;

// One recipe with kinds in two themes. Together with the cube's single kind this makes the three
// kinds that the first test counts.
constexpr std::string_view kBall =
    "item ball\nkind default 3\nkind eggs 4\ncolour c #FF0000\npart p sphere\n colour c\n";
constexpr std::string_view kCube =
    "item cube\nkind default 5\ncolour c #00FF00\npart p box size 1 round 0.1\n colour c\n";

class ModelsStageTest : public ::testing::Test {
protected:
    ModelsStageTest() {
        WriteWholeFile(assets.Path() / "items/toys/ball.item", kBall);
        WriteWholeFile(assets.Path() / "items/toys/cube.item", kCube);
    }

    std::string BakeError() {
        try {
            BakeModelData({assets.Path(), data.Path()});
        } catch (const DataError& error) {
            return error.what();
        }
        return "no error";
    }

    TemporaryFolder assets;
    TemporaryFolder data;
};

TEST_F(ModelsStageTest, MakesMeshesAndTemplatesAndRemovesWhatIsNoLongerMade) {
    ASSERT_EQ(BakeError(), "no error");
    for (const char* file :
         {"models/default/Item_3.mesh", "models/eggs/Item_4.mesh", "models/default/Item_5.mesh",
          "templates/ItemPrefab/default/Item_3.json", "templates/ItemPrefab/eggs/Item_4.json"}) {
        EXPECT_TRUE(fs::exists(data.Path() / file)) << file;
    }
    EXPECT_EQ(BakedKinds(data.Path()).size(), 3U);
    // Noted before the second bake. The bytes alone could not tell a file left in place from one
    // written again with the same content; the time can.
    const fs::file_time_type made = fs::last_write_time(data.Path() / "models/default/Item_3.mesh");
    const std::optional<std::string> bytes =
        ReadWholeFile(data.Path() / "models/default/Item_3.mesh");

    // Takes away the only recipe for kind 5. Its mesh and its template must both disappear, or a
    // template would be left pointing at nothing.
    fs::remove(assets.Path() / "items/toys/cube.item");
    ASSERT_EQ(BakeError(), "no error");
    EXPECT_FALSE(fs::exists(data.Path() / "models/default/Item_5.mesh"));
    EXPECT_FALSE(fs::exists(data.Path() / "templates/ItemPrefab/default/Item_5.json"));
    // The same recipe gives the same bytes, and the file is left alone.
    EXPECT_EQ(ReadWholeFile(data.Path() / "models/default/Item_3.mesh"), bytes);
    EXPECT_EQ(fs::last_write_time(data.Path() / "models/default/Item_3.mesh"), made);
}

TEST_F(ModelsStageTest, AKindMadeTwiceNamesBothRecipes) {
    WriteWholeFile(assets.Path() / "items/toys/other.item",
                   "item other\nkind default 5\ncolour c #0000FF\npart p sphere\n colour c\n");
    const std::string error = BakeError();
    EXPECT_NE(error.find("items/toys/other.item:2"), std::string::npos) << error;
    EXPECT_NE(error.find("items/toys/cube.item"), std::string::npos) << error;
}

TEST_F(ModelsStageTest, ABadRecipeFailsWithItsFile) {
    WriteWholeFile(assets.Path() / "items/toys/cube.item", "item cube\nkind default x\n");
    EXPECT_NE(BakeError().find("items/toys/cube.item:2:"), std::string::npos);
}

/// The game's own items, as baked.
TEST(BakedItemsTest, EveryModelLoadsWithAMeshWithinBudgetInsideItsHull) {
    TestEngine engine;
    // Done before the first Instantiate, which has to find the component classes that the
    // templates name.
    RegisterAllComponents(ComponentRegistry::Instance());
    const std::vector<RecipeKind> kinds = BakedKinds(FindDataFolder());
    // With an empty list the loop would check nothing and the test would still pass.
    ASSERT_GE(kinds.size(), 3U);
    for (const RecipeKind& kind : kinds) {
        const Ref<Node> model = Instantiate(ModelPathOf(kind));
        ASSERT_TRUE(model) << ModelPathOf(kind);
        const Ref<MeshRenderer> renderer = model->GetComponent<MeshRenderer>();
        const Ref<ConvexCollider> collider = model->GetComponent<ConvexCollider>();
        // The mesh and the collider are dereferenced below, so a model that lacks one ends the
        // test here, with its path in the message.
        ASSERT_TRUE(renderer && renderer->GetMesh() && collider) << ModelPathOf(kind);
        const MeshData& mesh = renderer->GetMesh()->Data();
        EXPECT_LE(mesh.TriangleCount(), kTriangleBudget) << ModelPathOf(kind);
        // These points come from the collider and not from the mesh data, so the check covers the
        // hull that the physics gets. They are copied because DistanceOutside is given a vector.
        const std::vector<Vec3> hull(collider->Points().begin(), collider->Points().end());
        EXPECT_LE(hull.size(), static_cast<std::size_t>(kMostHullCorners));
        float worst = -1;
        for (const MeshVertex& v : mesh.vertices) {
            worst = std::max(worst, DistanceOutside(hull, v.position));
        }
        EXPECT_LE(worst, Physics::kMargin) << ModelPathOf(kind);
    }
}

}  // namespace
}  // namespace plume::bake
