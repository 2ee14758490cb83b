/*
 * Pushes presses, moves and releases at known points and checks which nodes hear which events, and
 * in what order. Recorders on the targets append to one shared log, so a single comparison covers
 * the order across nodes as well. Other tests skip the input and ask the EventSystem directly what
 * lies on top at a point. The canvas maps one unit to one pixel, so the targets' centres can be
 * used as pointer positions.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_handlers.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/pointer_event.h"
#include "engine/canvas/sprite_image.h"
#include "engine/render/camera.h"
#include "canvas_world.h"

namespace plume {
namespace {

/// Writes down every event that reaches its node, as "name:event".
class Recorder final : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler,
                       public PointerEnterHandler,
                       public PointerExitHandler,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler,
                       public ScrollHandler {
public:
    // Borrowed, not owned. It has to be set before the first event arrives, since Note writes
    // through it without a check; Target does so as soon as it has added the component.
    std::vector<std::string>* log = nullptr;

    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnScroll(PointerEventData&) override { Note("scroll"); }

private:
    void Note(const char* what) { log->push_back(GetNode().Name() + ":" + what); }
};

class EventsTest : public testing::Test {
protected:
    /// A target of 200 by 200 units centred at a point of the 750 by 1334 screen.
    Ref<Node> Target(const std::string& name, Vec2 center, const Ref<Node>& parent) {
        const Ref<Node> node = CanvasWorld::Box(name, parent, {0, 0}, center, {200, 200});
        node->AddComponent<SpriteImage>();
        // All targets share the fixture's log, which keeps events of different nodes in the order
        // they happened.
        node->AddComponent<Recorder>()->log = &log;
        return node;
    }

    CanvasWorld world;
    std::vector<std::string> log;
    Ref<Node> canvas = CanvasWorld::MakeCanvas("Canvas");
};

using Log = std::vector<std::string>;

TEST_F(EventsTest, AClickIsAReleaseOverWhatWasPressed) {
    Target("A", {200, 600}, canvas);
    Target("B", {500, 600}, canvas);
    world.Tap({200, 600});
    // A finger has no place before it touches or after it lifts, so a tap brings its own enter and
    // exit.
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));

    // Pressed on A and let go over B: nobody is clicked, and A hears its release.
    log.clear();
    // Both inputs wait for the same frame and are still handled one after the other. B hears
    // nothing at all, not even an enter.
    world.Push(PointerInput::Phase::Down, {200, 600});
    world.Push(PointerInput::Phase::Up, {500, 600});
    world.Frame();
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:up", "A:exit"}));
}

TEST_F(EventsTest, MovingPastTheThresholdMakesADragAndNoClick) {
    Target("A", {300, 600}, canvas);
    // Within the threshold it stays a click.
    world.Push(PointerInput::Phase::Down, {300, 600});
    // Six pixels stay a click and the 20 pixels further down make a drag, so the threshold lies
    // between the two.
    world.Push(PointerInput::Phase::Move, {306, 600});
    world.Push(PointerInput::Phase::Up, {306, 600});
    world.Frame();
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));

    log.clear();
    world.Push(PointerInput::Phase::Down, {300, 600});
    world.Frame();
    world.Push(PointerInput::Phase::Move, {320, 600});
    world.Frame();
    world.Push(PointerInput::Phase::Move, {330, 600});
    world.Push(PointerInput::Phase::Up, {330, 600});
    world.Frame();
    // The first move past the threshold gives both the begin and a drag, and the second move gives
    // another drag. The release at x = 330 is still over A, which reaches to 400, yet no click
    // follows. The release is heard before the end of the drag.
    EXPECT_EQ(log,
              (Log{"A:enter", "A:down", "A:begin", "A:drag", "A:drag", "A:up", "A:end", "A:exit"}));
}

TEST_F(EventsTest, TheMouseEntersAndLeavesAlongTheTree) {
    const Ref<Node> outer = Target("Outer", {375, 600}, canvas);
    outer->SetSizeDelta({400, 400});
    Target("Inner", {100, 100}, outer);
    // The inner box is drawn over the outer one, 100 units into it from its lower left.
    world.Push(PointerInput::Phase::Move, {300, 500}, PointerInput::kMouse);
    world.Frame();
    world.Push(PointerInput::Phase::Move, {450, 700}, PointerInput::kMouse);
    world.Frame();
    world.Push(PointerInput::Phase::Move, {700, 1200}, PointerInput::kMouse);
    world.Frame();
    // Outer covers x 175 to 575 and y 400 to 800, Inner x 175 to 375 and y 400 to 600. The first
    // point lies in both, the second in Outer only, the third in neither. Entering runs from the
    // child up to its parent, and going from Inner to Outer neither leaves nor enters Outer again,
    // because the pointer was within it all along.
    EXPECT_EQ(log, (Log{"Inner:enter", "Outer:enter", "Inner:exit", "Outer:exit"}));
}

TEST_F(EventsTest, FingersArePointersOfTheirOwn) {
    int clicksA = 0;
    int clicksB = 0;
    const Ref<Node> a = Target("A", {200, 600}, canvas);
    const Ref<Node> b = Target("B", {500, 600}, canvas);
    a->AddComponent<Button>()->onClick.Add({kNoOwner, [&] { ++clicksA; }});
    b->AddComponent<Button>()->onClick.Add({kNoOwner, [&] { ++clicksB; }});
    world.Push(PointerInput::Phase::Down, {200, 600}, 0);
    world.Push(PointerInput::Phase::Down, {500, 600}, 1);
    world.Frame();
    // The buttons sink while held: drawn lower, while their rectangles stay.
    EXPECT_EQ(Selectable::SinkOffsetOf(*a), Vec2(0, -8));
    EXPECT_EQ(a->AnchoredPosition().y, 600);
    // The fingers lift in the opposite order to their presses, so each release has to be matched
    // to its press by id and not by turn.
    world.Push(PointerInput::Phase::Up, {500, 600}, 1);
    world.Push(PointerInput::Phase::Up, {200, 600}, 0);
    world.Frame();
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(Selectable::SinkOffsetOf(*a), Vec2(0));
    // A press at the very top edge is still over the button when it lets go.
    world.Tap({200, 699});
    // The button's top edge is at 700 and it sinks by 8 while held, so it is drawn only up to 692.
    // The release at 699 counts because hits are tested against the rectangle that stays in place.
    EXPECT_EQ(clicksA, 2);
}

TEST_F(EventsTest, WhatCanBeHit) {
    // After the first frame the test runs no more, so each change below has to show in the very
    // next raycast.
    EventSystem& events = EventSystem::Instance();
    const Ref<Node> a = Target("A", {200, 600}, canvas);
    world.Frame();
    ASSERT_EQ(events.RaycastTop({200, 600}).node, a);
    EXPECT_FALSE(events.RaycastTop({200, 720}).IsValid());

    // Flattened in depth it still covers the same pixels.
    a->SetLocalScale({1, 1, 0});
    // A z scale of zero leaves the node's matrix without an inverse, though its width and height
    // on the screen are still 200.
    EXPECT_EQ(events.RaycastTop({200, 600}).node, a);
    // Flattened to a line it covers none.
    a->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(events.RaycastTop({200, 600}).IsValid());
    a->SetLocalScale({1, 1, 1});

    a->GetComponent<SpriteImage>()->SetRaycastTarget(false);
    EXPECT_FALSE(events.RaycastTop({200, 600}).IsValid());
    a->GetComponent<SpriteImage>()->SetRaycastTarget(true);
    a->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_FALSE(events.RaycastTop({200, 600}).IsValid());
    // Each switch is put back before the next is tried, so that a miss has one cause only.
    a->GetComponent<CanvasGroup>()->blocksRaycasts = true;

    // A mask above hides what lies outside it from the pointer too.
    const Ref<Node> window = CanvasWorld::Box("Window", canvas, {0, 0}, {500, 600}, {100, 100});
    // The window has no graphic, so it can only clip and is never hit itself. It spans x 450 to
    // 550 while its child spans 400 to 600, so x = 580 is on the child but outside the window.
    window->AddComponent<RectMask>();
    const Ref<Node> inside = Target("Inside", {50, 50}, window);
    EXPECT_EQ(events.RaycastTop({500, 600}).node, inside);
    EXPECT_FALSE(events.RaycastTop({580, 600}).IsValid());
}

TEST_F(EventsTest, TheTopmostCanvasIsHitFirst) {
    EventSystem& events = EventSystem::Instance();
    Target("Low", {300, 600}, canvas);
    const Ref<Node> upper = CanvasWorld::MakeCanvas("Upper", 10);
    const Ref<Node> high = Target("High", {300, 600}, upper);
    EXPECT_EQ(events.RaycastTop({300, 600}).node, high);
    // The order drops from 10 to -10, below the 0 of the first canvas, and the next raycast
    // follows it without a frame in between.
    upper->GetComponent<Canvas>()->SetSortingOrder(-10);
    EXPECT_EQ(events.RaycastTop({300, 600}).node->Name(), "Low");

    // A canvas drawn by a camera lies under every overlay, whatever its order.
    const Ref<Node> eye = Node::Create("Eye");
    const Ref<Camera> camera = eye->AddComponent<Camera>();
    camera->projection = Projection::Orthographic;
    camera->orthographicSize = 5;
    Canvas& byCamera = *upper->GetComponent<Canvas>();
    byCamera.SetMode(RenderMode::ScreenCamera);
    byCamera.SetCamera(camera);
    byCamera.SetSortingOrder(100);
    EXPECT_EQ(events.RaycastTop({300, 600}).node->Name(), "Low");
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    // With the overlay off the same point reaches the camera's canvas, which shows that it could
    // be hit all along and was merely covered.
    EXPECT_EQ(events.RaycastTop({300, 600}).node, high);
}

}  // namespace
}  // namespace plume

namespace plume {
namespace {

// The click handler turns the EventSystem off while that system is still delivering the click.
// Another finger holds the same button at that moment, and the test checks that its press ends too
// and leaves nothing behind once input is on again.
TEST(EventSystemSwitch, AClickThatSwitchesInputOffEndsThePressesCleanly) {
    CanvasWorld world;
    const Ref<Node> canvas = CanvasWorld::MakeCanvas("Canvas");
    const Ref<Node> node = CanvasWorld::Box("Close", canvas, {0, 0}, {300, 600}, {200, 200});
    node->AddComponent<SpriteImage>();
    const Ref<Button> button = node->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add({kNoOwner, [&] {
                             ++clicks;
                             EventSystem::Instance().SetEnabled(false);
                         }});
    // A second finger is down on the button when the first one clicks it.
    world.Push(PointerInput::Phase::Down, {300, 600}, 1);
    // This frame delivers the second finger's press, so it is already held when the tap begins.
    world.Frame();
    world.Tap({300, 600}, 0);
    EXPECT_EQ(clicks, 1);
    // Finger 1 has not been lifted yet, so it is the switching off that releases the button.
    EXPECT_FALSE(button->IsPressed());
    // This release arrives while events are off. The final count of 2 shows that it made no click,
    // then or later.
    world.Push(PointerInput::Phase::Up, {300, 600}, 1);
    world.Frame();
    EventSystem::Instance().SetEnabled(true);
    world.Tap({300, 600}, 0);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace plume
