/*
 * Checks how a table view divides items into columns and rows, what it does with no items and how
 * it reuses cells while scrolling. Some tests set the table's properties directly and read the
 * counts back at once; the others give the demo a count and run frames so that it fills cells
 * cloned from an item node.
 */
#include "ui/lists/table_view.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/sprite_image.h"
#include "ui/lists/table_view_demo.h"
#include "ui/ui_world.h"

namespace plume {
namespace {

/// A 400 by 300 view at the middle of the screen whose content is a table of 100 by 100 cells,
/// filled by the demo.
class TableViewTest : public testing::Test {
protected:
    TableViewTest() {
        const Ref<Node> canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        view = Node::Create("View", canvas);
        view->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
        view->SetSizeDelta({400, 300});
        view->AddComponent<SpriteImage>();
        content = Node::Create("Content", view);
        // Anchor and pivot both sit at the top left, so cell positions are measured from that
        // corner, with y growing more negative downwards.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = MovementType::Clamped;
        item = Node::Create("Item", canvas);
        item->SetSizeDelta({100, 100});
        Node::Create("Text", item)->AddComponent<Label>();
        table = content->AddComponent<CUITableView>();
        // Zero here goes with the exact cell counts expected below: 12 cells for the 12 places in
        // view, with none in reserve.
        table->CachaeSize(0);
        demo = canvas->AddComponent<TableViewDemo>();
        demo->table = table;
        demo->itemPfb = item;
    }

    // Inactive children count as well, so a parked cell under the content is still included and a
    // newly made one would show.
    int CellsMade() const { return content->ChildCount(); }

    UiWorld world;
    Ref<Node> view;
    Ref<Node> content;
    Ref<Node> item;
    Ref<ScrollRect> scroll;
    Ref<CUITableView> table;
    Ref<TableViewDemo> demo;
};

TEST_F(TableViewTest, FixedCountsGiveTheLinesOfTheAxis) {
    table->constraint(CUITableView::Constraint::FixedColumnCount);
    table->constraintCount(3);
    // Ten items over three columns need four rows, the last with one item; nine fill three rows
    // exactly.
    table->SetItemCount(10);
    EXPECT_EQ(table->CellCounts(), IVec2(3, 4));
    table->SetItemCount(9);
    EXPECT_EQ(table->CellCounts(), IVec2(3, 3));
    table->startAxis(Axis::Vertical);
    table->SetItemCount(10);
    // Filling downwards, a column takes four items, while the counts still read as columns, then
    // rows.
    EXPECT_EQ(table->CellsPerMainAxis(), 4);
    EXPECT_EQ(table->CellCounts(), IVec2(3, 4));
    table->constraintCount(0);
    // Values that are too small are raised, not refused: the constraint count to at least 1 and
    // the cache size to at least 0.
    EXPECT_EQ(table->constraintCount(), 1);
    table->CachaeSize(-5);
    EXPECT_EQ(table->CachaeSize(), 0);
}

TEST_F(TableViewTest, NoItemsMakeAnEmptyTableWhateverTheConstraint) {
    for (const auto constraint :
         {CUITableView::Constraint::FixedRowCount, CUITableView::Constraint::FixedColumnCount,
          CUITableView::Constraint::Flexible}) {
        for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            table->constraint(constraint);
            table->startAxis(axis);
            // The demo's count reaches the table once frames run, so it is set to zero along with
            // the table's own.
            demo->count = 0;
            table->SetItemCount(0);
            world.Frames(2);
            EXPECT_EQ(table->CellCounts(), IVec2(0, 0));
            EXPECT_TRUE(table->GetItems().empty());
            EXPECT_EQ(content->LocalRect().size, Vec2(400, 300));
        }
    }
}

TEST_F(TableViewTest, ScrollingALineParksItAndMakesOnlyTheNext) {
    demo->count = 40;
    world.Frames(2);
    // Four columns of 100 in 400; three rows of 100 in the 300 tall view.
    ASSERT_EQ(table->GetItems().size(), 12u);
    EXPECT_EQ(CellsMade(), 12);
    // Item 5 is in the second column of the second row; positions are cell centres, hence 100 + 50
    // on both axes.
    EXPECT_EQ(content->Find("Item_5")->AnchoredPosition(), Vec2(150, -150));
    EXPECT_EQ(content->Find("Item_5")->Find("Text")->GetComponent<Label>()->Text(), "5");

    world.Push(PointerInput::Phase::Down, {375, 667});
    world.Frame();
    for (int i = 1; i <= 10; ++i) {
        world.Push(PointerInput::Phase::Move, {375, 667 + 10.F * i});
        world.Frame();
    }
    // Resting before the release keeps the content from gliding on past one row.
    world.Frames(20);
    world.Push(PointerInput::Phase::Up, {375, 767});
    world.Frames(30);
    ASSERT_NEAR(content->AnchoredPosition().y, 100, 10);
    std::vector<int> shown;
    for (const CTableCell& cell : table->GetItems()) shown.push_back(cell.index);
    // A reused cell need not sit in index order within the list, so the indices are sorted before
    // the ends are read.
    std::sort(shown.begin(), shown.end());
    // One row of four has left at the top, so rows 1 to 3 remain, which are items 4 to 15.
    EXPECT_EQ(shown.front(), 4);
    EXPECT_EQ(shown.back(), 15);
    EXPECT_EQ(CellsMade(), 12) << "the row that left was reused for the one that came";

    table->startCorner(CUITableView::Corner::LowerRight);
    table->SetItemCount(3);
    world.Frames(2);
    // Three items make three columns, not the four that fit, so counting from the right puts item
    // 0 at 200 + 50.
    EXPECT_EQ(content->Find("Item_0")->AnchoredPosition(), Vec2(250, -50))
        << "the last of three columns";
}

}  // namespace
}  // namespace plume
