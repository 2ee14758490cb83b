#include "engine/canvas/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/canvas/screen_rect.h"
#include "engine/canvas/scrollbar.h"
#include "engine/canvas/sprite_image.h"
#include "canvas_world.h"

namespace plume {
namespace {

/// A view 300 units tall at the middle of the screen, over content 1000 tall hung from its top.
class ScrollRectTest : public testing::Test {
protected:
    ScrollRectTest() {
        view = CanvasWorld::Box("View", canvas, {0.5F, 0.5F}, {0, 0}, {400, 300});
        view->AddComponent<SpriteImage>();
        content = Node::Create("Content", view);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5F, 1});
        content->SetSizeDelta({0, 1000});
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        world.Frame();
    }

    /// Drags from the view's middle by `by` screen pixels in `frames` frames, then lets go.
    void Fling(float by, int frames) {
        const Vec2 start{375, 667};
        world.Push(PointerInput::Phase::Down, start);
        world.Frame();
        for (int i = 1; i <= frames; ++i) {
            world.Push(PointerInput::Phase::Move,
                       start + Vec2(0, by * static_cast<float>(i) / frames));
            world.Frame();
        }
        world.Push(PointerInput::Phase::Up, start + Vec2(0, by));
        world.Frame();
    }

    CanvasWorld world;
    Ref<Node> canvas = CanvasWorld::MakeCanvas("Canvas");
    Ref<Node> view;
    Ref<Node> content;
    Ref<ScrollRect> scroll;
};

TEST_F(ScrollRectTest, AFlickGlidesOnAndSlowsToAStop) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    Fling(120, 4);
    const float released = content->AnchoredPosition().y;
    EXPECT_GT(released, 120);
    const float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 500);
    world.Frames(10);
    const float glided = content->AnchoredPosition().y;
    EXPECT_GT(glided, released + 50);
    EXPECT_LT(scroll->Velocity().y, speed);
    world.Frames(300);
    EXPECT_EQ(scroll->Velocity().y, 0);
    const float stopped = content->AnchoredPosition().y;
    EXPECT_LE(stopped, 700);
    world.Frames(5);
    EXPECT_EQ(content->AnchoredPosition().y, stopped);
}

TEST_F(ScrollRectTest, PulledPastTheEndItSpringsBack) {
    Fling(-200, 10);
    // Pulled down past the top, it moves less than the finger.
    EXPECT_LT(content->AnchoredPosition().y, 0);
    EXPECT_GT(content->AnchoredPosition().y, -200);
    world.Frames(60);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5F);

    scroll->movementType = MovementType::Clamped;
    Fling(-200, 10);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3F);
}

TEST_F(ScrollRectTest, TheWheelAndTheScrollbarMoveIt) {
    Input::Instance().Push(WheelInput{{375, 667}, {0, -2}});
    world.Frame();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 80);

    const Ref<Node> bar = CanvasWorld::Box("Bar", canvas, {0, 0}, {700, 667}, {20, 300});
    const Ref<Node> handle = Node::Create("Handle", bar);
    handle->SetOffsets({0, 0}, {0, 0});
    bar->AddComponent<SpriteImage>();
    handle->AddComponent<SpriteImage>();
    const Ref<Scrollbar> scrollbar = bar->AddComponent<Scrollbar>();
    scrollbar->handleRect = handle;
    scrollbar->direction = ScrollbarDirection::BottomToTop;
    scroll->verticalScrollbar = scrollbar;
    world.Frame();
    EXPECT_NEAR(scrollbar->Size(), 0.3F, 1e-4F);
    EXPECT_NEAR(scrollbar->Value(), 1 - 80.0F / 700, 1e-4F);
    scrollbar->SetValue(0);
    EXPECT_NEAR(content->AnchoredPosition().y, 700, 1e-3F);

    // Dragging the handle from the bottom of the bar to its middle shows the middle.
    world.Frame();
    const Rect grip = ScreenRect::Bounds(*handle);
    world.Push(PointerInput::Phase::Down, grip.Center());
    world.Frame();
    world.Push(PointerInput::Phase::Move, grip.Center() + Vec2(0, 105));
    world.Frame();
    world.Push(PointerInput::Phase::Up, grip.Center() + Vec2(0, 105));
    world.Frame();
    EXPECT_NEAR(scrollbar->Value(), 0.5F, 1e-3F);
    EXPECT_NEAR(content->AnchoredPosition().y, 350, 0.5F);
}

}  // namespace
}  // namespace plume
