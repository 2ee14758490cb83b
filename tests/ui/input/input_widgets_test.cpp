/*
 * Plays pointer events and stepped time to two input components: one whose click closes its form,
 * and one that filters clicks and reports long presses. Each fixture sets up a single 200 by 200
 * button at the same point, which the tests press, hold, drag and release. Pushed events are
 * queued and take effect in the next frame, so the length given to a frame decides how long a
 * press has lasted. The pause test is the exception: there time passes without frames and the
 * press ends on resuming.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/canvas/sprite_image.h"
#include "framework/log_capture.h"
#include "ui/input/event_script.h"
#include "ui/input/event_trigger_listener.h"
#include "ui/ui_world.h"

namespace plume {
namespace {

using namespace std::chrono_literals;

// The form template below repeats these numbers in its "at" entry, so the two must change
// together.
constexpr Vec2 kButton{375, 667};

/// A form whose button closes it when clicked, as the tile raycaster sees it.
class EventScriptTest : public testing::Test {
protected:
    EventScriptTest() {
        UiWorld::Template("UIForm/Closer", R"({
            "layer": 5,
            "components": { "Canvas": {}, "CanvasScaler": {},
                            "OrvelGraphicRaycaster": { "raycastMode": "Orvel_tile" },
                            "CUIForm": {} },
            "children": [{ "name": "Button", "anchor": "bottom-left", "at": [375, 667],
                           "size": [200, 200], "components": {
                               "Image": {}, "CUIEventScript": { "m_closeFormWhenClicked": true } } }]
        })");
        // The path must match the one the template was registered under. The frame that follows
        // runs before a test sends its first event.
        form = UiWorld::Forms().OpenForm("UIForm/Closer", false, true, false);
        world.Frame();
    }

    /// Whether the form was asked to close; it may be gone already.
    bool Closing() const { return !form || form->IsNeedClose() || form->IsClosed(); }
    // Dereferences the form and the button without a check, so it may be called only while the
    // form still exists, not after a click has closed it.
    CUIEventScript& Script() {
        return *form->GetNode().Find("Button")->GetComponent<CUIEventScript>();
    }

    UiWorld world;
    Ref<CUIForm> form;
};

TEST_F(EventScriptTest, AClickClosesTheFormUnlessThePressTurnedIntoAHold) {
    world.Push(PointerInput::Phase::Down, kButton);
    world.Frame();
    EXPECT_TRUE(Script().IsDown());
    // The limit that turns a press into a hold lies between these 990 ms and the 1001 ms step of
    // the next test.
    world.Frame(990ms);
    world.Push(PointerInput::Phase::Up, kButton);
    world.Frame();
    EXPECT_TRUE(Closing()) << "0.99 s is still a click";
}

TEST_F(EventScriptTest, AHoldOrADragIsNoClick) {
    world.Push(PointerInput::Phase::Down, kButton);
    world.Frame();
    world.Frame(1001ms);
    EXPECT_TRUE(Script().IsHold());
    world.Push(PointerInput::Phase::Up, kButton);
    world.Frame();
    EXPECT_FALSE(Closing());
    EXPECT_FALSE(Script().IsDown()) << "the status is cleared after the frame";

    // The second press uses the same button, which works because the hold before it neither closed
    // the form nor left its state behind.
    world.Push(PointerInput::Phase::Down, kButton);
    world.Frame();
    world.Push(PointerInput::Phase::Move, kButton + Vec2(40, 0));
    world.Frame();
    // The pointer is back on its starting point when it lifts, so comparing the two ends would
    // call this a click. The 40 units travelled in between must be remembered.
    world.Push(PointerInput::Phase::Move, kButton);
    world.Push(PointerInput::Phase::Up, kButton);
    world.Frame();
    EXPECT_FALSE(Closing());
}

TEST_F(EventScriptTest, ALongPauseInAPressEndsItAsAClick) {
    world.Push(PointerInput::Phase::Down, kButton);
    world.Frame();
    // No frame runs while the app is paused.
    world.Get().SetPaused(true);
    // Sleep lets time pass without a frame, so a hold that is noticed frame by frame cannot start
    // here. The length of the pause is judged on resuming.
    world.Sleep(1900ms);
    world.Get().SetPaused(false);
    EXPECT_FALSE(Closing()) << "1.9 s changes nothing";

    // No release is pushed in this test. Resuming after 2001 ms ends the press by itself, and the
    // click that results closes the form.
    world.Get().SetPaused(true);
    world.Sleep(2001ms);
    world.Get().SetPaused(false);
    EXPECT_TRUE(Closing());
}

TEST_F(EventScriptTest, OnlyFingersEnterTheTouchTable) {
    // The button is clicked by the mouse first and is needed again for the finger. With closing
    // left on, the first click would take the form away and `Script()` would have nothing to
    // return.
    Script().m_closeFormWhenClicked = false;
    world.Push(PointerInput::Phase::Down, kButton, PointerInput::kMouse);
    world.Frame();
    // A 0 marks a finger slot without a handler, so the mouse press must leave the whole table at
    // 0.
    for (int finger = 0; finger < CUIInputHandler::c_maxTouchAmount; ++finger) {
        EXPECT_EQ(CUIInputHandler::GetTouchHandlerID(finger), 0);
    }
    world.Push(PointerInput::Phase::Up, kButton, PointerInput::kMouse);
    // Queued behind the mouse release in the same frame, so the events have to be handled in the
    // order they were pushed.
    world.Push(PointerInput::Phase::Down, kButton, 1);
    world.Frame();
    EXPECT_EQ(CUIInputHandler::GetTouchHandlerID(1), Script().InstanceID());
    // The lookup the other way round: from the handler's instance ID to the touch that presses it,
    // here finger 1.
    const auto touch = CUIInputHandler::GetTouch(Script().InstanceID());
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->pointerId, 1);
    world.Push(PointerInput::Phase::Up, kButton, 1);
    world.Frame();
    EXPECT_EQ(CUIInputHandler::GetTouchHandlerID(1), 0);
}

class TriggerListenerTest : public testing::Test {
protected:
    TriggerListenerTest() {
        const Ref<Node> canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        button = Node::Create("Button", canvas);
        button->SetAnchors({0, 0}, {0, 0});
        button->SetAnchoredPosition(kButton);
        button->SetSizeDelta({200, 200});
        button->AddComponent<SpriteImage>();
        // The button has no listener yet and the result is used at once, so this call has to add
        // one.
        listener = EventTriggerListener::Get(*button);
        owner = Node::Create("Owner")->AddComponent<Recorder>();
        listener->onClick = {owner, [this] { ++clicks; }};
        world.Frame();
    }

    // Empty on purpose of its role: the handlers are lambdas and need the component just as a
    // living owner.
    class Recorder final : public Component {};

    UiWorld world;
    Ref<Node> button;
    Ref<EventTriggerListener> listener;
    Ref<Recorder> owner;
    int clicks = 0;
};

TEST_F(TriggerListenerTest, ClicksCloserThanTheIntervalAreDropped) {
    world.Tap(kButton);
    EXPECT_EQ(clicks, 1) << "the first click of a run passes";
    // The count is checked right after a tap, so Tap runs frames itself. One frame is taken off
    // here to keep the gap between the clicks near 200 ms.
    world.Frame(200ms - SteppedClock::kFrame);
    world.Tap(kButton);
    EXPECT_EQ(clicks, 1);
    // 250 ms after the dropped click the next one passes, so the interval lies between the two
    // gaps.
    world.Frame(250ms);
    world.Tap(kButton);
    EXPECT_EQ(clicks, 2);
}

TEST_F(TriggerListenerTest, ALongPressFiresOnceAndDropsItsClick) {
    int longPresses = 0;
    listener->onLongPress({owner, [&] { ++longPresses; }});
    EXPECT_EQ(listener->longPressThreshold, 1);
    world.Push(PointerInput::Phase::Down, kButton);
    world.Frame();
    // 8 steps of 100 ms stay below the threshold of 1 s. The 4 steps after them reach 1.2 s, and
    // the frames past the threshold must not fire it again.
    for (int i = 0; i < 8; ++i) world.Frame(100ms);
    EXPECT_EQ(longPresses, 0);
    for (int i = 0; i < 4; ++i) world.Frame(100ms);
    EXPECT_EQ(longPresses, 1);
    world.Push(PointerInput::Phase::Up, kButton);
    world.Frame();
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TriggerListenerTest, EnterWaitsForAPressAndExitDoesNot) {
    int enters = 0, exits = 0;
    listener->onEnter = {owner, [&] { ++enters; }};
    listener->onExit = {owner, [&] { ++exits; }};
    // The mouse passes over the button with nothing pressed, then leaves it: entering stays silent
    // while leaving is reported.
    world.Push(PointerInput::Phase::Move, kButton, PointerInput::kMouse);
    world.Frame();
    world.Push(PointerInput::Phase::Move, {10, 10}, PointerInput::kMouse);
    world.Frame();
    EXPECT_EQ(enters, 0);
    EXPECT_EQ(exits, 1);

    listener->SetEventEnable(UIEventType::OnClick, false);
    world.Tap(kButton);
    EXPECT_EQ(clicks, 0);
    // Calls the handler directly, without a pointer, although the switch for clicks was turned off
    // above.
    EventTriggerListener::TriggerEvent(button.Get(), UIEventType::OnClick);
    EXPECT_EQ(clicks, 1) << "a triggered event ignores the switches";

    // The capture must exist before the call, since a null node is answered with a log message
    // instead of a crash.
    LogCapture capture;
    EventTriggerListener::TriggerEvent(nullptr, UIEventType::OnClick);
    EXPECT_EQ(capture.Count("触发事件不能传入空对象!"), 1);
}

}  // namespace
}  // namespace plume
