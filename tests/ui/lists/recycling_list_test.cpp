/*
 * Runs the two recycling lists, CUIList and CUIListView, inside a working UI world and checks
 * which rows are alive after scrolling, dragging and resizing. A test first opens a form through
 * Open, which hands back the list component, then sets a count and moves the content by pointer
 * input or by a direct call. After a scroll, the live elements are compared with a set of rows
 * worked out separately from the content's offset, so the list's own bookkeeping is not used to
 * judge itself. Frames must run between input and checks, since the world handles pushed events
 * and glides frame by frame.
 */
#include <set>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "framework/log_capture.h"
#include "ui/lists/list_view.h"
#include "ui/lists/ui_list.h"
#include "ui/ui_world.h"

namespace plume {
namespace {

/// A form with a 400 by 600 scroll view at the middle of the screen, a bar at its right, and
/// one of the two lists over it; `list` is the list's component, as JSON. The row template
/// serves both lists, and the tile template grids.
std::string ListForm(const std::string& list) {
    // Literal JSON braces are doubled because fmt reads single ones as fields; the single pair of
    // braces in the components of List is where the argument goes. Row and Tile are siblings of
    // List, which is why the tests reach them as "../Row" and "../Tile".
    return fmt::format(R"({{
        "layer": 5,
        "components": {{ "Canvas": {{}}, "CanvasScaler": {{}},
                        "OrvelGraphicRaycaster": {{ "raycastMode": "Vantor" }}, "CUIForm": {{}} }},
        "children": [
          {{ "name": "Row", "active": false, "anchor": "center", "size": [400, 100],
             "components": {{ "Image": {{}}, "CUIListElement": {{}}, "CUIListCell": {{}} }} }},
          {{ "name": "Tile", "active": false, "anchor": "center", "size": [100, 100],
             "components": {{ "Image": {{}}, "CUIListElement": {{}} }} }},
          {{ "name": "List", "anchor": "center", "size": [400, 600],
             "components": {{ {} }},
             "children": [
               {{ "name": "View", "anchor": "stretch", "inset": [0, 0, 0, 0],
                  "components": {{ "Image": {{}}, "RectMask": {{}},
                                   "ScrollRect": {{ "content": "Content" }} }},
                  "children": [{{ "name": "Content", "size": [400, 600] }}] }},
               {{ "name": "Bar", "anchor": "stretch-right", "at": [20, 0], "size": [40, 0],
                  "components": {{ "Image": {{}}, "Scrollbar": {{ "handleRect": "Handle" }} }},
                  "children": [{{ "name": "Handle", "anchor": "stretch", "inset": [0, 0, 0, 0],
                                  "components": {{ "Image": {{}} }} }}] }}
             ] }}
        ]
    }})",
                       list);
}

// The centre of a 750 by 1334 screen, and so also the centre of the view, which spans x 175 to 575
// and y 367 to 967.
constexpr Vec2 kMiddle{375, 667};

// The form reference doubles as the owner passed with callbacks, so Open has to run before a test
// subscribes to anything.
class RecyclingListTest : public testing::Test {
protected:
    // The type parameter picks which component to fetch from the List node, so it must match the
    // component named in the JSON text.
    template <class List>
    Ref<List> Open(const std::string& list) {
        // The template is registered under the path that OpenForm then asks for, so this order
        // matters. A frame passes before the component is fetched, and tests get a form that has
        // already been through one update.
        UiWorld::Template("UIForm/List", ListForm(list));
        form = UiWorld::Forms().OpenForm("UIForm/List", false, true, false);
        world.Frame();
        return form->GetNode().template Require<List>("List");
    }

    /// Drags from `from` by `by` screen pixels in `frames` moves, then holds still and lets go,
    /// so that nothing glides on.
    void Drag(Vec2 from, Vec2 by, int frames = 10) {
        // The press gets a frame of its own, so it is handled before the first move arrives.
        world.Push(PointerInput::Phase::Down, from);
        world.Frame();
        for (int i = 1; i <= frames; ++i) {
            // Positions are computed from the start instead of being summed, so the last move
            // lands exactly on from + by. A pull of 350 in 10 frames moves 35 pixels a frame.
            world.Push(PointerInput::Phase::Move, from + by * (static_cast<float>(i) / frames));
            world.Frame();
        }
        world.Frames(20);
        world.Push(PointerInput::Phase::Up, from + by);
        world.Frame();
        world.Frames(30);
    }

    /// The rows that a view 600 tall scrolled `scrolled` down shows, each 100 tall.
    static std::set<int> RowsInView(float scrolled, int amount) {
        // Both edges are inclusive: a row that merely touches the view counts. At offset 0 rows 0
        // to 6 qualify, as row 6 has its top at -600, which makes seven. At offset 100 row 0 still
        // touches the top edge and row 7 the bottom one, which makes eight.
        std::set<int> rows;
        for (int i = 0; i < amount; ++i) {
            const float top = static_cast<float>(-100 * i) + scrolled;
            if (top >= -600 && top - 100 <= 0) rows.insert(i);
        }
        return rows;
    }

    // Works for both list types, which differ here in the stem of their element names. Elements
    // must lie 100 apart from the content's top, as the expected positions assume the Row
    // template.
    template <class List>
    static void ExpectShowsWhatIsInView(List& list, const char* stem) {
        // The content moves up as the list scrolls down, so its positive y is the distance
        // scrolled.
        const float scrolled = list.m_content->AnchoredPosition().y;
        const std::set<int> wanted = RowsInView(scrolled, list.GetElementAmount());
        std::set<int> shown;
        for (const auto& element : list.UsedElements()) {
            EXPECT_TRUE(element->GetNode().IsActive());
            EXPECT_EQ(element->GetNode().Name(), fmt::format("{}_{}", stem, element->m_index));
            // Places are relative to the content and do not change with scrolling: row 7 stays at
            // -700 whatever the offset.
            EXPECT_EQ(element->GetNode().AnchoredPosition().y,
                      static_cast<float>(-100 * element->m_index));
            shown.insert(element->m_index);
        }
        EXPECT_EQ(shown, wanted) << "scrolled " << scrolled;
        // The set above would hide two elements with the same index, and it sees only what the
        // list reports. Counting active children of the content catches duplicates as well as rows
        // left active after they were dropped.
        int alive = 0;
        for (int i = 0; i < list.m_content->ChildCount(); ++i) {
            alive += list.m_content->Child(i).IsActive() ? 1 : 0;
        }
        EXPECT_EQ(alive, static_cast<int>(wanted.size()));
    }

    // Declared before the form so that it is destroyed after it, members being torn down in
    // reverse order.
    UiWorld world;
    Ref<CUIForm> form;
};

TEST_F(RecyclingListTest, DraggedThroughAHundredThousandRowsOnlyTheVisibleOnesLive) {
    const Ref<CUIList> list = Open<CUIList>(R"("CUIList": {
        "m_elementTemplate": "../Row", "m_useOptimized": true })");
    int told = 0;
    // Subscribed before SetCount, because the first rows are set up during that call and would
    // otherwise go uncounted.
    list->onInitElement.Add({form, [&](CUIList&, int, Ref<CUIListElement>) { ++told; }});
    list->SetCount(100000);
    // A place is kept for every row, although only the rows in view get an element. The content is
    // 100000 times 100, or 10000000, tall.
    ASSERT_EQ(list->Places().size(), 100000u);
    EXPECT_EQ(list->GetContentSize(), Vec2(400, 10000000));
    ExpectShowsWhatIsInView(*list, "Row");
    // Seven rows touch the view at offset 0, and the callback ran once for each of them.
    EXPECT_EQ(told, 7);

    // The finger pulls the rows up by 350 units, twice.
    Drag(kMiddle, {0, 350});
    ExpectShowsWhatIsInView(*list, "Row");
    Drag(kMiddle, {0, 350});
    // Two pulls of 350 make 700; asking for more than 650 leaves room for some travel lost before
    // a drag takes hold.
    EXPECT_GT(list->m_content->AnchoredPosition().y, 650);
    ExpectShowsWhatIsInView(*list, "Row");
    // Eight is the largest number of 100 tall rows that can touch a 600 tall view, so the limit of
    // 17 children depends on the view and not on the 100000 rows.
    EXPECT_LE(list->m_content->ChildCount(), 1 + 8 + 8) << "rows are reused, not made anew";

    // The bar's handle dragged to its lower end goes through every row to the last.
    const Vec2 handle{375 + 200 + 20, 667 + 300 - 1};
    // 640 is more than the bar's 600, so the handle is pushed against its end. At 16 pixels a
    // frame the content jumps by thousands of rows at a time, so whole sets of rows are swapped
    // instead of one at an edge.
    Drag(handle, {0, -640}, 40);
    // The largest offset is the content's height less the view's. Floats of this size are a whole
    // unit apart, hence the tolerance of 1.
    EXPECT_NEAR(list->m_content->AnchoredPosition().y, 10000000 - 600, 1);
    ExpectShowsWhatIsInView(*list, "Row");
    EXPECT_TRUE(list->IsElementInScrollArea(99999));
    EXPECT_EQ(list->GetMaxIndexInScrollArea(), 99999);

    // Pulled down again by the finger, the rows above come back.
    Drag(kMiddle, {0, -250});
    ExpectShowsWhatIsInView(*list, "Row");
}

TEST_F(RecyclingListTest, AShorterListDropsThePlacesOfTheLongerOne) {
    const Ref<CUIList> list = Open<CUIList>(R"("CUIList": {
        "m_elementTemplate": "../Row", "m_useOptimized": true })");
    list->SetCount(50);
    // Offset 3000 brings up rows around 30 to 36, all of which are past the end once the count
    // drops to 3.
    list->MoveContent({0, 3000});
    world.Frame();
    list->SetCount(3);
    EXPECT_EQ(list->Places().size(), 3u);
    list->ResetContentPosition();
    world.Frames(2);
    // Scrolled back up, the old places of rows 3 to 49 would bring up rows past the end.
    list->MoveContent({0, 200});
    world.Frames(2);
    for (const Ref<CUIListElement>& element : list->UsedElements()) {
        EXPECT_LT(element->m_index, 3);
    }
    // The loop would also pass with no elements at all; the exact count rules that out.
    EXPECT_EQ(list->UsedElements().size(), 3u);
}

TEST_F(RecyclingListTest, RowsWrapAtTheAreasWidth) {
    const Ref<CUIList> list = Open<CUIList>(R"("CUIList": {
        "m_elementTemplate": "../Tile", "m_useOptimized": true,
        "m_listType": "VerticalGrid", "m_elementSpacing": [10, 10] })");
    // The cursor reaches 330, and 330 + 100 passes the 400 of the area.
    list->SetCount(7);
    // Tiles advance by 100 plus a spacing of 10, so three fit at 0, 110 and 220. Index 6 starts
    // the third line, two steps of 110 down. All seven end above -600, so none of them is parked.
    const std::vector<stRect>& places = list->Places();
    EXPECT_EQ(places[2].m_left, 220);
    EXPECT_EQ(places[3].m_left, 0);
    EXPECT_EQ(places[3].m_top, -110);
    EXPECT_EQ(places[6].m_top, -220) << "three to a row";
    EXPECT_EQ(list->UsedElements().size(), 7u);
}

TEST_F(RecyclingListTest, ColumnsWrapAtTheAreasHeight) {
    const Ref<CUIList> list = Open<CUIList>(R"("CUIList": {
        "m_elementTemplate": "../Tile", "m_listType": "HorizontalGrid",
        "m_elementSpacing": [10, 10] })");
    list->SetCount(7);
    // Five tiles fit in the height of 600, the fifth running from -440 to -540; a sixth would
    // start at -550 and end at -650, so index 5 opens the second column. The tiles cover just 210
    // by 540, less than the area on both axes.
    EXPECT_EQ(list->GetElemenet(4)->m_rect.m_top, -440);
    EXPECT_EQ(list->GetElemenet(5)->m_rect.m_top, 0);
    EXPECT_EQ(list->GetElemenet(5)->m_rect.m_left, 110);
    EXPECT_EQ(list->GetContentSize(), Vec2(400, 600)) << "raised to the area";
}

TEST_F(RecyclingListTest, SizesAndCursorsAreTruncatedAndAWrongSizeListIsRefused) {
    const Ref<CUIList> column = Open<CUIList>(R"("CUIList": {
        "m_elementTemplate": "../Row", "m_listType": "Vertical", "m_elementLayoutOffset": -0.5 })");
    column->SetCount(2, std::vector<Vec2>{{0, 50.9F}, {0, 70.2F}});
    // Stops the test here if the elements are missing, since the next lines read through both of
    // them.
    ASSERT_EQ(column->UsedElements().size(), 2u);
    EXPECT_EQ(column->GetElemenet(0)->m_rect.m_height, 50);
    // The top is a whole -50 although the first height was given as 50.9 and the layout offset is
    // -0.5, so no fraction shows in the place of the second row.
    EXPECT_EQ(column->GetElemenet(1)->m_rect.m_top, -50);
    // A size list of another length changes nothing.
    column->SetCount(4, std::vector<Vec2>(3, Vec2(0, 10)));
    // Still the count from the first call: three sizes for four rows leave the list as it was.
    // CUIListView answers the same mismatch differently, by taking the number of sizes.
    EXPECT_EQ(column->GetElementAmount(), 2);
}

TEST_F(RecyclingListTest, EmptyShortAndCentredContentTakesTheArea) {
    const Ref<CUIList> list = Open<CUIList>(R"("CUIList": {
        "m_elementTemplate": "../Row", "m_autoCenteredElements": true })");
    list->SetCount(0);
    EXPECT_EQ(list->GetContentSize(), Vec2(400, 600));
    list->SetCount(2);
    EXPECT_EQ(list->GetContentSize(), Vec2(400, 600));
    // Two rows are 200 tall in an area of 600, so the content sits 200 lower and leaves 200 free
    // above and below them.
    EXPECT_EQ(list->m_content->AnchoredPosition().y, (200.F - 600) / 2);
}

TEST_F(RecyclingListTest, SelectionKeepsTheLastAndCallsOnce) {
    const Ref<CUIList> list = Open<CUIList>(R"("CUIList": { "m_elementTemplate": "../Row" })");
    list->SetCount(4);
    int calls = 0;
    list->GetElemenet(2)->onSelected = {form, [&] { ++calls; }};
    list->SelectElement(2, false);
    list->SelectElement(2, false);
    EXPECT_EQ(calls, 1);
    // The last index means the selection before the current one. It reads 2 here because selecting
    // row 2 again counted as a new selection, although it did not call the handler a second time;
    // after row 1 is selected it still reads 2.
    EXPECT_EQ(list->GetLastSelectedIndex(), 2);
    list->SelectElement(1, false);
    EXPECT_EQ(list->GetLastSelectedIndex(), 2);
    EXPECT_EQ(list->GetSelectedElement(), list->GetElemenet(1));
}

TEST_F(RecyclingListTest, ADraggedElementStaysOutOfView) {
    const Ref<CUIList> list = Open<CUIList>(R"("CUIList": {
        "m_elementTemplate": "../Row", "m_useOptimized": true })");
    list->SetCount(40);
    // Marked before the scroll, which would otherwise park row 0 along with row 1; both are far
    // above the view at offset 1500.
    list->SetCurrentDraggedElementIndex(0);
    list->MoveContent({0, 1500});
    world.Frames(2);
    EXPECT_TRUE(list->GetElemenet(0));
    // An element that is not alive comes back as an empty reference.
    EXPECT_FALSE(list->GetElemenet(1));
}

TEST_F(RecyclingListTest, ScrollingIntoViewGlidesThere) {
    const Ref<CUIList> list = Open<CUIList>(R"("CUIList": {
        "m_elementTemplate": "../Row", "m_useOptimized": true })");
    list->SetCount(40);
    list->MoveElementInScrollArea(20, false);
    world.Frames(30);
    // Row 20 ends at 2100, so offset 1500 puts it just inside the bottom edge: the content moves
    // no further than needed. Row 3 lies above the view, so it is brought to the top edge at 300.
    EXPECT_EQ(list->m_content->AnchoredPosition().y, 2100 - 600);
    EXPECT_TRUE(list->GetElemenet(20));
    // With true the content jumps during the call, so no frame is run before the check.
    list->MoveElementInScrollArea(3, true);
    EXPECT_EQ(list->m_content->AnchoredPosition().y, 300);
}

TEST_F(RecyclingListTest, TheViewDraggedThroughAHundredThousandCells) {
    const Ref<CUIListView> view = Open<CUIListView>(R"("CUIListView": {
        "m_cellTemplate": "../Row", "m_useOptimized": true, "m_viewMask": "View",
        "m_content": "View/Content", "m_pivot": "View/Content" })");
    view->SetCount(100000);
    ExpectShowsWhatIsInView(*view, "cell");
    Drag(kMiddle, {0, 450});
    ExpectShowsWhatIsInView(*view, "cell");
    const Vec2 handle{375 + 200 + 20, 667 + 300 - 1};
    Drag(handle, {0, -640}, 40);
    EXPECT_NEAR(view->m_content->AnchoredPosition().y, 10000000 - 600, 1);
    ExpectShowsWhatIsInView(*view, "cell");
    Drag(kMiddle, {0, -250});
    ExpectShowsWhatIsInView(*view, "cell");
}

TEST_F(RecyclingListTest, TheViewReusesTheLastParkedCellAndLogsAMismatch) {
    const Ref<CUIListView> view = Open<CUIListView>(R"("CUIListView": {
        "m_cellTemplate": "../Row", "m_viewMask": "View",
        "m_content": "View/Content", "m_pivot": "View/Content", "m_autoCenteredElements": true })");
    // Must be alive before SetCount, or the message about the mismatch would be missed.
    LogCapture log;
    // Five cells with three sizes: the mismatch is logged once and the three sizes decide the
    // count.
    view->SetCount(5, std::vector<Vec2>(3, Vec2(400, 100)));
    EXPECT_EQ(log.Count("count不一致"), 1);
    EXPECT_EQ(view->GetElementAmount(), 3);
    EXPECT_EQ(view->m_content->LocalRect().size, Vec2(400, 300)) << "short content keeps its size";
    // Three cells are 300 tall in a view of 600, so centring moves the content down by half the
    // difference.
    EXPECT_EQ(view->m_content->AnchoredPosition().y, -150);
    // Holding the reference keeps the same cell for the comparison after SetCount has parked it.
    // Parked cells are taken back from the end, so the cell that was last becomes cell 0.
    const Ref<CUIListCell> last = view->UsedElements().back();
    view->SetCount(1);
    EXPECT_EQ(view->GetElemenet(0), last);
}

}  // namespace
}  // namespace plume
