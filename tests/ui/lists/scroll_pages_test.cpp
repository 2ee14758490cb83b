/*
 * Sends simulated swipes to a paged scroll view, its indicator bar and a view that passes drags on
 * to two others, then checks the page index and the scroll position. The fixture builds the node
 * tree by hand and runs one frame before a test begins. A swipe ends one frame after the release,
 * so a test runs further frames to let the page glide into place. Timing is counted in frames,
 * about sixty to a second.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/canvas/sprite_image.h"
#include "engine/canvas/toggle.h"
#include "ui/lists/double_scroll_rect.h"
#include "ui/lists/scroll_view_page.h"
#include "ui/lists/scroll_view_page_bar.h"
#include "ui/ui_world.h"

namespace plume {
namespace {

using namespace std::chrono_literals;

constexpr Vec2 kMiddle{375, 667};

/// Four pages 600 wide in a view 600 by 400 at the middle of the screen, with a bar of
/// indicators that does not turn on its own unless a test asks.
class ScrollPagesTest : public testing::Test {
protected:
    ScrollPagesTest() {
        const Ref<Node> canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        view = Node::Create("View", canvas);
        view->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
        view->SetSizeDelta({600, 400});
        view->AddComponent<SpriteImage>();
        content = Node::Create("Content", view);
        // Anchored to the view's left edge and stretched over its height, so a height of 0 means
        // as tall as the view. The width of 2400 holds the four pages and leaves 1800 units of
        // travel.
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5F});
        content->SetSizeDelta({2400, 0});
        for (int i = 0; i < 4; ++i) {
            const Ref<Node> page = Node::Create("Page", content);
            page->SetAnchors({0, 0}, {0, 1});
            page->SetPivot({0, 0.5F});
            page->SetAnchoredPosition({600.F * i, 0});
            page->SetSizeDelta({600, 0});
        }
        tips = Node::Create("Tips", canvas);
        indicator = Node::Create("Indicator", canvas);
        indicator->AddComponent<SpriteImage>();
        indicator->AddComponent<Toggle>();
        pages = view->AddComponent<ScrollViewPage>();
        pages->content = content;
        pages->vertical = false;
        // A bar made here has no indicator template yet; these fields are a template's.
        bar = view->AddComponent<ScrollViewPageBar>();
        bar->tipsRoot = tips;
        bar->tipsItemPfb = indicator;
        // Switched off so that, in the tests that do not call Play, pages change through the
        // test's own actions.
        bar->isPlaying(false);
        world.Frame();
    }

    /// Drags from the middle by `by` in `moves` frames; `still` frames without a move before
    /// the release.
    void Swipe(Vec2 by, int moves, int still = 0) {
        world.Push(PointerInput::Phase::Down, kMiddle);
        world.Frame();
        for (int i = 1; i <= moves; ++i) {
            world.Push(PointerInput::Phase::Move, kMiddle + by * (static_cast<float>(i) / moves));
            world.Frame();
        }
        world.Frames(still);
        world.Push(PointerInput::Phase::Up, kMiddle + by);
        world.Frame();
    }
    // Runs from 0 to 1 over the 1800 units of travel, so page i rests at i / 3.
    float Position() { return pages->HorizontalNormalizedPosition(); }

    // Declared first, so it exists before the constructor makes any node and outlives the
    // references below.
    UiWorld world;
    Ref<Node> view;
    Ref<Node> content;
    Ref<Node> tips;
    Ref<Node> indicator;
    Ref<ScrollViewPage> pages;
    Ref<ScrollViewPageBar> bar;
};

TEST_F(ScrollPagesTest, ASwipeTurnsOnePageAndASlowDragSnapsToTheNearest) {
    std::vector<int> told;
    pages->onPageIndexChange.Add({view, [&](int page) { told.push_back(page); }});
    // 120 units are a fifth of a page, which by distance alone would fall back to page 0; it is
    // the speed that turns the page.
    Swipe({-120, 0}, 4);
    world.Frames(40);
    EXPECT_EQ(pages->Index(), 1);
    EXPECT_NEAR(Position(), 1.F / 3, 1e-3F);
    EXPECT_EQ(told, std::vector<int>{1});

    // 250 units to the left, held still for half a second: nearer page 1 than page 2.
    Swipe({-250, 0}, 10, 30);
    world.Frames(40);
    EXPECT_EQ(pages->Index(), 1);
    EXPECT_NEAR(Position(), 1.F / 3, 1e-3F);
    // 350 units: page 2 is nearer.
    Swipe({-350, 0}, 10, 30);
    world.Frames(40);
    EXPECT_EQ(pages->Index(), 2);
    EXPECT_NEAR(Position(), 2.F / 3, 1e-3F);

    // A swipe straight up is no turn.
    Swipe({0, 150}, 3);
    world.Frames(40);
    EXPECT_EQ(pages->Index(), 2);
}

TEST_F(ScrollPagesTest, TheEndsClampSwipesAndTheMovesWrap) {
    // An index past the end is cut to the last page, 3. A swipe beyond that page is held there
    // too, whereas the stepping calls wrap around.
    pages->MoveToIndex(9);
    world.Frames(40);
    EXPECT_EQ(pages->Index(), 3);
    EXPECT_NEAR(Position(), 1, 1e-3F);
    Swipe({-120, 0}, 4);
    world.Frames(40);
    EXPECT_EQ(pages->Index(), 3);
    EXPECT_NEAR(Position(), 1, 1e-3F);
    // The index changes within the call, before any frame runs; only the movement takes time.
    // MoveToL steps the other way, from page 0 round to page 3.
    pages->MoveToNext();
    EXPECT_EQ(pages->Index(), 0);
    pages->MoveToL();
    EXPECT_EQ(pages->Index(), 3);
}

TEST_F(ScrollPagesTest, TheBarShowsThePageAndTurnsWhileNobodyDrags) {
    bar->SetTipsCount(4);
    ASSERT_EQ(bar->Indicators().size(), 4u);
    EXPECT_TRUE(bar->Indicators()[0]->IsOn());
    EXPECT_EQ(tips->ChildCount(), 4);
    // A smaller count leaves the fourth indicator under its root instead of destroying it.
    bar->SetTipsCount(3);
    EXPECT_EQ(tips->ChildCount(), 4) << "indicators are reused";

    bar->playInterval = 1;
    bar->Play();
    world.Push(PointerInput::Phase::Down, kMiddle);
    world.Frame();
    world.Push(PointerInput::Phase::Move, kMiddle + Vec2(-10, 0));
    world.Frame();
    // Ninety frames exceed the interval of one second, so the page would have turned by now if
    // being held did not stop it.
    world.Frames(90);
    EXPECT_EQ(pages->Index(), 0) << "held by the finger";
    // Back to the starting point before the release, so that the drag itself cannot turn a page.
    world.Push(PointerInput::Phase::Move, kMiddle);
    world.Frame();
    world.Push(PointerInput::Phase::Up, kMiddle);
    world.Frame();
    // The held time is not counted: 55 frames after the release are still short of a second, and
    // the next 10 take it past.
    world.Frames(55);
    EXPECT_EQ(pages->Index(), 0);
    world.Frames(10);
    EXPECT_EQ(pages->Index(), 1);
    EXPECT_TRUE(bar->Indicators()[1]->IsOn());
    // With the loop off, one more turn goes to page 2 and playing stops there, although page 3 is
    // still ahead.
    bar->loop = false;
    world.Frames(61);
    EXPECT_EQ(pages->Index(), 2);
    world.Frames(120);
    EXPECT_EQ(pages->Index(), 2) << "without a loop it turned once";
}

TEST_F(ScrollPagesTest, ADoubleViewGivesADragToOneViewByItsDirection) {
    const Ref<Node> canvas = Node::Create("Other");
    // The higher order puts this canvas in front, so a press at the middle reaches the double view
    // and not the scroll views it covers.
    canvas->AddComponent<Canvas>()->SetSortingOrder(5);
    canvas->AddComponent<GraphicRaycaster>();
    const Ref<Node> front = Node::Create("Front", canvas);
    front->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    front->SetSizeDelta({600, 400});
    front->AddComponent<SpriteImage>();
    const Ref<UIDoubleScrollRect> both = front->AddComponent<UIDoubleScrollRect>();
    const Ref<Node> tall = Node::Create("Tall", view);
    tall->SetSizeDelta({600, 2000});
    // The view now carries two scroll components at once, the pages for sideways drags and this
    // one for upright drags.
    const Ref<ScrollRect> vertical = view->AddComponent<ScrollRect>();
    vertical->content = tall;
    vertical->horizontal = false;
    both->hScroll = pages;
    both->vScroll = vertical;
    world.Frame();

    // Read after a frame has passed, so that the comparison starts from a settled position.
    const Vec2 before = tall->AnchoredPosition();
    Swipe({-120, 0}, 4);
    world.Frames(40);
    EXPECT_EQ(pages->Index(), 1);
    EXPECT_EQ(tall->AnchoredPosition(), before);
    Swipe({0, 120}, 4, 20);
    // The finger moved 120; asking for more than 100 leaves room for travel lost before the drag
    // is recognised.
    EXPECT_GT(tall->AnchoredPosition().y, before.y + 100);
    EXPECT_EQ(pages->Index(), 1);
}

}  // namespace
}  // namespace plume
