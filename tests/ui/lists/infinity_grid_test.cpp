#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/grid_layout_group.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/scene/node.h"
#include "ui/lists/infinity_grid_layout_group.h"
#include "support/test_engine.h"

namespace plume {
namespace {

using Bindings = std::vector<std::pair<int, std::string>>;

/// A vertical list: a view 500 high with its pivot on its top edge, and a content of `count`
/// children in rows of `columns` cells of 200 by 100, laid out as the grid would lay them.
class GridTest : public testing::Test {
protected:
    void Build(int count, int columns) {
        view = Node::Create("View");
        view->SetPivot({0, 1});
        view->SetSizeDelta({600, 500});
        content = Node::Create("Content", view);
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        const int rows = (count + columns - 1) / columns;
        content->SetSizeDelta({600, 100.F * static_cast<float>(rows)});
        const Ref<GridLayoutGroup> layout = content->AddComponent<GridLayoutGroup>();
        layout->cellSize = {200, 100};
        layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        layout->constraintCount = columns;
        // The grid places the children itself from here on.
        layout->SetEnabled(false);
        for (int i = 0; i < count; ++i) {
            const Ref<Node> child = Node::Create("Row" + std::to_string(i), content);
            child->SetAnchors({0, 1}, {0, 1});
            child->SetPivot({0, 1});
            child->SetSizeDelta({200, 100});
            child->SetAnchoredPosition({200.F * static_cast<float>(i % columns),
                                        -100.F * static_cast<float>(i / columns)});
        }
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->SetEnabled(false);
        grid = content->AddComponent<InfinityGridLayoutGroup>();
        grid->scrollRect = scroll;
        grid->minAmount = count;
    }
    void Fill(int amount) {
        grid->SetAmount(amount);
        grid->updateChildrenCallback = {kNoOwner, [this](int index, Ref<Node> child) {
                                            bound.emplace_back(index, child->Name());
                                        }};
        engine.Frame();
    }
    /// Moves the content to a height and tells the grid, as a scroll would.
    void ScrollTo(float y) {
        content->SetAnchoredPosition({0, y});
        scroll->onValueChanged(Vec2(0));
    }
    Bindings Heard() { return std::exchange(bound, {}); }
    std::vector<int> Indices() {
        std::vector<int> indices;
        for (const auto& [index, name] : Heard()) indices.push_back(index);
        return indices;
    }

    TestEngine engine;
    Ref<Node> view;
    Ref<Node> content;
    Ref<ScrollRect> scroll;
    Ref<InfinityGridLayoutGroup> grid;
    Bindings bound;
};

TEST_F(GridTest, TenRowsShowTwentyFiveItemsOneRowAtATime) {
    Build(10, 1);
    Fill(25);
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    std::vector<int> forward;
    for (int step = 1; step <= 20; ++step) {
        ScrollTo(100.F * static_cast<float>(step));
        for (int index : Indices()) forward.push_back(index);
    }
    std::vector<int> expected;
    for (int index = 10; index <= 24; ++index) expected.push_back(index);
    EXPECT_EQ(forward, expected);
    EXPECT_EQ(grid->realIndex(), 24);
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 2500);
    EXPECT_EQ(content->Child(0).Name(), "Row5") << "the list follows the sibling order";

    // The last row's top on the view's lower edge stays; below it, the row goes back on top.
    ScrollTo(1900);
    EXPECT_TRUE(Indices().empty());
    ScrollTo(1800);
    EXPECT_EQ(Indices(), std::vector<int>{14});
    ScrollTo(1700);
    EXPECT_EQ(Indices(), std::vector<int>{13});
    EXPECT_EQ(grid->realIndex(), 22);
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 2300);
}

TEST_F(GridTest, ThreeColumnsMoveAWholeRowAndBringItBackInOrder) {
    Build(12, 3);
    Fill(13);
    Heard();
    ScrollTo(100);
    const Bindings forward = Heard();
    EXPECT_EQ(forward, (Bindings{{12, "Row0"}}));
    EXPECT_TRUE(content->Find("Row0")->IsActiveSelf());
    EXPECT_FALSE(content->Find("Row1")->IsActiveSelf()) << "past the data";
    EXPECT_FALSE(content->Find("Row2")->IsActiveSelf());
    EXPECT_FLOAT_EQ(content->Find("Row0")->AnchoredPosition().y, -400);

    // Far enough down that the last row leaves the view's lower edge.
    ScrollTo(-200);
    EXPECT_EQ(Heard(), (Bindings{{2, "Row2"}, {1, "Row1"}, {0, "Row0"}}));
    EXPECT_TRUE(content->Find("Row1")->IsActiveSelf());
    EXPECT_EQ(content->Child(0).Name(), "Row0") << "index 0 lands in the first column";
    EXPECT_FLOAT_EQ(content->Find("Row0")->AnchoredPosition().x, 0);
}

TEST_F(GridTest, FewItemsHideTheSpareChildrenAndShortenTheContent) {
    Build(12, 3);
    Fill(5);
    EXPECT_EQ(Heard().size(), 12U) << "every child is offered";
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(content->Child(i).IsActiveSelf(), i < 5) << i;
    }
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 400 - 2 * 100) << "(12 - 5) / 3 rows fewer";
    ScrollTo(300);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(GridTest, AnEventWithoutAMoveRunsTheBackwardTest) {
    Build(10, 1);
    Fill(25);
    Heard();
    ScrollTo(100);
    ScrollTo(200);
    EXPECT_EQ(Indices(), (std::vector<int>{10, 11}));
    // The last row lies below the view, so a standing event brings it back before the first.
    ScrollTo(200);
    EXPECT_EQ(Indices(), std::vector<int>{1});
}

TEST_F(GridTest, ClosingStopsItAndASecondFillRestoresTheLayout) {
    Build(10, 1);
    Fill(25);
    ScrollTo(100);
    ScrollTo(200);
    Heard();
    grid->Onclose();
    ScrollTo(300);
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(grid->updateChildrenCallback);

    // Filled again without closing: the recorded order, places, position and size come back.
    Build(10, 1);
    Fill(25);
    ScrollTo(100);
    ScrollTo(200);
    Heard();
    Fill(25);
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(content->AnchoredPosition(), Vec2(0));
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 1000);
    EXPECT_EQ(content->Child(0).Name(), "Row0");
    EXPECT_FLOAT_EQ(content->Find("Row9")->AnchoredPosition().y, -900);
}

}  // namespace
}  // namespace plume
