/*
 * Checks a raycaster that sorts images into a 4 by 4 grid of screen tiles and tests a point only
 * against the images of the tile it falls in. Images carrying an event script are collected during
 * a frame, so the tests build the scene, run a frame, and then inspect tiles or cast rays. Tiles
 * remember where an item was, while its activity is looked up during the cast. Further tests cover
 * the mode that skips tiles, a second raycaster class with the same behaviour, and a screen too
 * small to divide.
 */
#include "ui/input/tile_raycaster.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/sprite_image.h"
#include "ui/input/event_script.h"
#include "ui/ui_world.h"

namespace plume {
namespace {

using Mode = OrvelGraphicRaycaster::RaycastMode;

/// An overlay canvas of one pixel a unit on a 1080 by 2340 screen, whose tiles are 270 by 585.
class TileRaycasterTest : public testing::Test {
protected:
    // The mode is set before the first frame, in which the raycaster gets initialized. The default
    // argument lets the tests construct the fixture plainly, while a derived fixture passes
    // another mode.
    explicit TileRaycasterTest(Mode mode = Mode::Orvel_tile) : world({1080, 2340}) {
        canvas->AddComponent<Canvas>();
        raycaster = canvas->AddComponent<OrvelGraphicRaycaster>();
        raycaster->raycastMode = mode;
    }

    /// An image from (x0, y0) to (x1, y1), registered when it takes input.
    Ref<Node> Image(const std::string& name, Vec2 min, Vec2 max, bool takesInput = true) {
        const Ref<Node> node = Node::Create(name, canvas);
        node->SetAnchors({0, 0}, {0, 0});
        // With anchors and pivot at zero the position is the lower left corner, so the two corners
        // translate directly: {270, 10} to {500, 50} gives position {270, 10} and size {230, 40}.
        node->SetPivot({0, 0});
        node->SetAnchoredPosition(min);
        node->SetSizeDelta(max - min);
        node->AddComponent<SpriteImage>();
        // The event script is what gets an image registered; without it the tiles never hold the
        // image.
        if (takesInput) node->AddComponent<CUIEventScript>();
        return node;
    }

    /// The names of what lies under the point, topmost first.
    std::vector<std::string> Hits(Vec2 point) {
        PointerEventData pointer;
        pointer.position = point;
        std::vector<RaycastResult> results;
        raycaster->Raycast(pointer, results);
        std::vector<std::string> names;
        for (const RaycastResult& result : results) names.push_back(result.node->Name());
        return names;
    }

    /// The names of the items in the tile at a column and row.
    std::vector<std::string> TileItems(int column, int row) {
        std::vector<std::string> names;
        // Tiles are stored row by row, four to a row: column 1 of row 0 is entry 1, and column 3
        // of row 3 is entry 15.
        const auto& tile = raycaster->Tiles()[static_cast<std::size_t>(column + 4 * row)];
        for (const auto* item : tile.items) names.push_back(item->m_image->GetNode().Name());
        return names;
    }

    UiWorld world;
    Ref<Node> canvas = Node::Create("Canvas");
    Ref<OrvelGraphicRaycaster> raycaster;
};

using Names = std::vector<std::string>;

TEST_F(TileRaycasterTest, ItemsGoIntoTheTilesTheyCoverAndPointsIntoTheirTile) {
    Image("Whole", {0, 0}, {1080, 2340});
    // Begins 100 pixels left of the screen, so its first column has to be clamped to 0.
    Image("PartlyLeft", {-100, 10}, {100, 50});
    // Its left edge lies exactly on a tile border: 270 / 270 is column 1, and column 0 must not
    // list it.
    Image("Column1", {270, 10}, {500, 50});
    Image("Unregistered", {0, 0}, {1080, 2340}, false);
    world.Frame();
    ASSERT_TRUE(raycaster->IsInitialized());
    EXPECT_EQ(raycaster->TileSize(), IVec2(270, 585));
    EXPECT_EQ(raycaster->Items().size(), 3U);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            const Names items = TileItems(column, row);
            // The far edge gives 1080 / 270 = 4, one past the last column. Unclamped, column 4 of
            // row 0 would be entry 4, which is column 0 of row 1, and some tile would list the
            // image twice.
            EXPECT_EQ(std::count(items.begin(), items.end(), "Whole"), 1) << column << row;
        }
    }
    // Tiles keep the order of creation, whereas the hits further down come out reversed, with the
    // later image on top.
    EXPECT_EQ(TileItems(0, 0), (Names{"Whole", "PartlyLeft"}));
    EXPECT_EQ(TileItems(1, 0), (Names{"Whole", "Column1"}));

    // The tile of the point decides what is tested; the topmost comes first.
    EXPECT_EQ(Hits({269, 20}), (Names{"Whole"})) << "column 0 holds no Column1";
    EXPECT_EQ(Hits({50, 20}), (Names{"PartlyLeft", "Whole"}));
    EXPECT_EQ(Hits({300, 20}), (Names{"Column1", "Whole"}));
    EXPECT_EQ(Hits({1080, 2340}), (Names{"Whole"})) << "the far edges are inside";
    EXPECT_TRUE(Hits({1081, 20}).empty()) << "outside the screen";
}

TEST_F(TileRaycasterTest, TheResultsCountUpAndAnInactiveImageIsPassedOver) {
    const Ref<Node> top = Image("Top", {0, 0}, {100, 100});
    Image("Under", {0, 0}, {100, 100});
    world.Frame();
    PointerEventData pointer;
    pointer.position = {50, 50};
    std::vector<RaycastResult> results;
    raycaster->Raycast(pointer, results);
    ASSERT_EQ(results.size(), 2U);
    EXPECT_EQ(results[0].node->Name(), "Under") << "drawn later, so on top";
    EXPECT_EQ(results[0].index, 0);
    EXPECT_EQ(results[1].index, 1);
    EXPECT_GT(results[0].depth, results[1].depth);

    // No frame or tile update runs between these switches and the casts, so the tiles still hold
    // both images. The cast itself has to skip an inactive node or a disabled image.
    top->SetActive(false);
    EXPECT_EQ(Hits({50, 50}), Names{"Under"});
    top->SetActive(true);
    top->GetComponent<SpriteImage>()->SetEnabled(false);
    EXPECT_EQ(Hits({50, 50}), Names{"Under"});
    top->GetComponent<SpriteImage>()->SetEnabled(true);
    EXPECT_EQ(Hits({50, 50}), (Names{"Under", "Top"}));
}

TEST_F(TileRaycasterTest, AMovedItemKeepsItsOldTilesUntilTheyAreUpdated) {
    const Ref<Node> moving = Image("Moving", {10, 10}, {100, 100});
    world.Frame();
    moving->SetAnchoredPosition({800, 2000});
    // The point belongs to column 850 / 270 = 3 and row 2050 / 585 = 3, but the item is still
    // listed in tile (0, 0), so the cast never looks at it.
    EXPECT_TRUE(Hits({850, 2050}).empty());
    raycaster->UpdateTiles();
    EXPECT_EQ(Hits({850, 2050}), Names{"Moving"});
    // The update also takes the item out of the tile it left, not just into the new one.
    EXPECT_EQ(TileItems(0, 0), Names{});

    raycaster->RemoveGameObject(moving);
    EXPECT_TRUE(Hits({850, 2050}).empty());
    // Refreshing brings back an item that was removed, at once and without a frame.
    raycaster->RefreshGameObject(moving);
    EXPECT_EQ(Hits({850, 2050}), Names{"Moving"});
}

// Runs the same fixture in the mode that keeps no tiles.
class EngineModeTest : public TileRaycasterTest {
protected:
    EngineModeTest() : TileRaycasterTest(Mode::Vantor) {}
};

TEST_F(EngineModeTest, CollectsNothingAndTestsEveryGraphic) {
    // Has no event script, so the tile mode would pass it over; here it must still be hit.
    Image("Plain", {0, 0}, {100, 100}, false);
    world.Frame();
    EXPECT_TRUE(raycaster->IsInitialized());
    EXPECT_FALSE(raycaster->IsUseOrvelMode());
    EXPECT_TRUE(raycaster->Items().empty());
    EXPECT_EQ(Hits({50, 50}), Names{"Plain"});
}

TEST(GameRaycasterTest, TheTwinTilesAndHitsAlike) {
    UiWorld world({1080, 2340});
    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const auto raycaster = canvas->AddComponent<GameGraphicRaycaster>();
    raycaster->raycastMode = GameGraphicRaycaster::RaycastMode::Game_tile;
    const Ref<Node> node = Node::Create("Corner", canvas);
    // Anchored by its upper right corner, the box covers 980 to 1080 by 2240 to 2340. That is
    // column 980 / 270 = 3 and row 2240 / 585 = 3, and the far edges are clamped to the same tile,
    // hence {3, 3, 1, 1}: the first tile, then the number of tiles each way.
    node->SetAnchors({1, 1}, {1, 1});
    node->SetPivot({1, 1});
    node->SetSizeDelta({100, 100});
    node->AddComponent<SpriteImage>();
    node->AddComponent<CUIEventScript>();
    // Lacks an event script, so one item is expected although there are two images.
    Node::Create("Plain", canvas)->AddComponent<SpriteImage>();
    world.Frames(2);
    ASSERT_EQ(raycaster->Items().size(), 1U);
    EXPECT_EQ(raycaster->Items()[0]->m_coord, (TileRaycaster::Coord{3, 3, 1, 1}));
    PointerEventData pointer;
    pointer.position = {1050, 2300};
    std::vector<RaycastResult> results;
    raycaster->CustomRaycast(pointer, results, true);
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].node, node);
}

TEST(TileCoordTest, ATileSizeOfNothingPutsEverythingIntoTheFirstTile) {
    // Tile sizes are whole numbers, so 3 / 4 leaves 0. Dividing a position by that is not
    // possible, and the item has to land in tile (0, 0) with a span of one.
    UiWorld world({3, 3});
    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const auto raycaster = canvas->AddComponent<OrvelGraphicRaycaster>();
    raycaster->raycastMode = OrvelGraphicRaycaster::RaycastMode::Orvel_tile;
    const Ref<Node> node = Node::Create("Dot", canvas);
    node->SetSizeDelta({2, 2});
    node->AddComponent<SpriteImage>();
    node->AddComponent<CUIEventScript>();
    world.Frame();
    ASSERT_EQ(raycaster->Items().size(), 1U);
    const TileRaycaster::Coord coord = raycaster->Items()[0]->m_coord;
    EXPECT_EQ(coord, (TileRaycaster::Coord{0, 0, 1, 1}));
}

}  // namespace
}  // namespace plume
