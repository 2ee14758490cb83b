#include <gtest/gtest.h>

#include "engine/canvas/content_size_fitter.h"
#include "engine/canvas/grid_layout_group.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/linear_layout_group.h"
#include "canvas_world.h"

namespace plume {
namespace {

/// The child's rectangle in its parent's space: where it lies from the parent's upper left
/// corner, x to the right and y down, and its size.
Rect FromUpperLeft(const Node& child) {
    const Rect parent = child.Parent()->LocalRect();
    const Vec3 position = child.LocalPosition();
    const Rect own = child.LocalRect();
    const Vec2 low = Vec2(position) + own.min;
    return {{low.x - parent.min.x, parent.Max().y - (low.y + own.size.y)}, own.size};
}

class LayoutTest : public testing::Test {
protected:
    Ref<Node> Group(Vec2 size) {
        const Ref<Node> node = CanvasWorld::Box("Group", canvas, {0.5F, 0.5F}, {0, 0}, size);
        return node;
    }
    Ref<Node> Child(const Ref<Node>& parent, const std::string& name, Vec2 preferred,
                    Vec2 flexible = {-1, -1}) {
        const Ref<Node> node = CanvasWorld::Box(name, parent, {0, 0}, {0, 0}, {10, 10});
        const Ref<LayoutElement> element = node->AddComponent<LayoutElement>();
        element->preferredWidth = preferred.x;
        element->preferredHeight = preferred.y;
        element->flexibleWidth = flexible.x;
        element->flexibleHeight = flexible.y;
        return node;
    }

    CanvasWorld world;
    Ref<Node> canvas = CanvasWorld::MakeCanvas("Canvas");
};

TEST_F(LayoutTest, AVerticalGroupStacksWithPaddingAndSpacing) {
    const Ref<Node> group = Group({300, 500});
    const Ref<Node> a = Child(group, "A", {100, 50});
    const Ref<Node> b = Child(group, "B", {100, 80}, {-1, 1});
    const Ref<Node> c = Child(group, "C", {100, 50});
    const Ref<Node> hidden = Child(group, "Hidden", {100, 50});
    hidden->SetActive(false);
    auto layout = group->AddComponent<VerticalLayoutGroup>();
    layout->padding = {10, 20, 30, 40};
    layout->spacing = 5;
    layout->childForceExpandHeight = false;
    // Placed at once, without a frame.
    Layouts::Apply();
    EXPECT_EQ(FromUpperLeft(*a), (Rect{{10, 30}, {270, 50}}));
    // B takes the room that is left: 500 - 70 padding - 180 preferred - 10 spacing.
    EXPECT_EQ(FromUpperLeft(*b), (Rect{{10, 85}, {270, 80 + 240}}));
    EXPECT_EQ(FromUpperLeft(*c), (Rect{{10, 410}, {270, 50}}));

    // Without control of the width, children keep theirs and sit by the alignment.
    layout->childControlWidth = false;
    layout->childAlignment = TextAnchor::UpperRight;
    a->SetSizeDelta({100, 50});
    Layouts::Apply();
    EXPECT_EQ(FromUpperLeft(*a), (Rect{{280 - 100, 30}, {100, 50}}));
}

TEST_F(LayoutTest, AHorizontalGroupSharesOutFlexibleRoom) {
    const Ref<Node> group = Group({400, 100});
    const Ref<Node> a = Child(group, "A", {100, 40});
    const Ref<Node> b = Child(group, "B", {100, 40});
    auto layout = group->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 20;
    layout->childForceExpandWidth = true;
    layout->childForceExpandHeight = false;
    layout->childAlignment = TextAnchor::MiddleCenter;
    Layouts::Apply();
    EXPECT_EQ(FromUpperLeft(*a), (Rect{{0, 30}, {190, 40}}));
    EXPECT_EQ(FromUpperLeft(*b), (Rect{{210, 30}, {190, 40}}));
}

TEST_F(LayoutTest, AGridFillsFromItsStartCorner) {
    const Ref<Node> group = Group({500, 400});
    std::vector<Ref<Node>> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(Child(group, "Cell", {1, 1}));
    auto grid = group->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    Layouts::Apply();
    // As many columns as fit: 4 of 110, the fifth cell wraps.
    EXPECT_EQ(FromUpperLeft(*cells[3]), (Rect{{330, 0}, {100, 100}}));
    EXPECT_EQ(FromUpperLeft(*cells[4]), (Rect{{0, 110}, {100, 100}}));

    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    grid->childAlignment = TextAnchor::UpperCenter;
    Layouts::Apply();
    // Three columns of 320 in all, centred: 90 in from the left; the first cell on the right.
    EXPECT_EQ(FromUpperLeft(*cells[0]), (Rect{{310, 0}, {100, 100}}));
    EXPECT_EQ(FromUpperLeft(*cells[2]), (Rect{{90, 0}, {100, 100}}));
    EXPECT_EQ(FromUpperLeft(*cells[6]), (Rect{{310, 220}, {100, 100}}));

    grid->startAxis = Axis::Vertical;
    grid->startCorner = GridLayoutGroup::Corner::UpperLeft;
    grid->childAlignment = TextAnchor::UpperLeft;
    Layouts::Apply();
    // Down the columns first: three rows, so the fourth cell starts the second column.
    EXPECT_EQ(FromUpperLeft(*cells[3]), (Rect{{110, 0}, {100, 100}}));
}

TEST_F(LayoutTest, AFitterSizesAListToItsRowsAndALabelToItsText) {
    const Ref<Node> list = Group({300, 10});
    list->SetPivot({0.5F, 1});
    for (int i = 0; i < 5; ++i) Child(list, "Row", {300, 60});
    auto rows = list->AddComponent<VerticalLayoutGroup>();
    rows->spacing = 10;
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    Layouts::Apply();
    EXPECT_FLOAT_EQ(list->LocalRect().size.y, 5 * 60 + 4 * 10);

    const Ref<Node> caption = CanvasWorld::Box("Caption", canvas, {0.5F, 0.5F}, {0, 0}, {10, 10});
    const Ref<Label> label = caption->AddComponent<Label>();
    label->SetText("Level 12");
    label->SetFontSize(40);
    auto fitter = caption->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    Layouts::Apply();
    const Vec2 size = caption->LocalRect().size;
    EXPECT_GT(size.x, 100);
    EXPECT_LT(size.x, 260);
    EXPECT_GT(size.y, 35);
    EXPECT_LT(size.y, 80);
    // A longer text makes it wider at the next layout.
    label->SetText("Level 12 of 300");
    world.Frame();
    EXPECT_GT(caption->LocalRect().size.x, size.x + 80);
}

TEST_F(LayoutTest, ALayoutAtRestMovesNothing) {
    const Ref<Node> group = Group({300, 500});
    for (int i = 0; i < 4; ++i) Child(group, "Row", {100, 50});
    group->AddComponent<VerticalLayoutGroup>();
    world.Frames(2);
    const std::uint32_t revision = group->Child(3).PlacementRevision();
    world.Frames(5);
    EXPECT_EQ(group->Child(3).PlacementRevision(), revision);
}

}  // namespace
}  // namespace plume
