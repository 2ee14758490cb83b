/*
 * Drives the controls as a player would, with pointer input and frames, and checks what they
 * report through callbacks, node states and the log. The fixture gives each test a canvas with a
 * raycaster and one control at the middle of the screen, to which the test adds the component it
 * needs. The toggle, repeat button and frame tests gather events into a vector and compare it
 * whole, so that order and repeats count as well as presence.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/canvas/pointer_event.h"
#include "engine/canvas/sprite_image.h"
#include "framework/log_capture.h"
#include "ui/controls/progress_bar.h"
#include "ui/controls/repeat_button.h"
#include "ui/controls/ui_frame.h"
#include "ui/controls/ui_toggle.h"
#include "ui/ui_world.h"

namespace plume {
namespace {

// The control reaches 100 to each side of this point, so a press here hits it and a pointer moved
// 300 to the right has left it.
constexpr Vec2 kMiddle{375, 667};

/// A canvas with one 200 by 200 control at the middle of the screen.
class ControlsTest : public testing::Test {
protected:
    ControlsTest() {
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        control->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
        control->SetSizeDelta({200, 200});
        // Gives the raycaster a graphic to hit, so that taps reach the control.
        control->AddComponent<SpriteImage>();
    }

    UiWorld world;
    Ref<Node> canvas = Node::Create("Canvas");
    Ref<Node> control = Node::Create("Control", canvas);
};

TEST_F(ControlsTest, ATapFlipsTheToggleAndItsGroups) {
    const Ref<Node> on = Node::Create("On", control);
    const Ref<Node> off = Node::Create("Off", control);
    const Ref<CUIToggle> toggle = control->AddComponent<CUIToggle>();
    toggle->onGroups = {on};
    toggle->offGroups = {off};
    std::vector<bool> told;
    toggle->onValueChanged.Add({canvas, [&](bool state) { told.push_back(state); }});
    // The toggle starts off, and by the end of this frame its groups must show that, though both
    // nodes were made active.
    world.Frame();
    EXPECT_FALSE(on->IsActiveSelf());
    EXPECT_TRUE(off->IsActiveSelf());

    world.Tap(kMiddle);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(on->IsActiveSelf());
    EXPECT_FALSE(off->IsActiveSelf());
    EXPECT_EQ(told, std::vector<bool>{true});

    // Quietly, or to the state it has, nothing is told.
    toggle->Set(false, false);
    toggle->Set(false);
    // The groups follow even a change that listeners are not told of.
    EXPECT_TRUE(off->IsActiveSelf());
    EXPECT_EQ(told, std::vector<bool>{true});

    // Handed straight to the handler, past the raycaster: a click of the right button must not
    // flip the toggle.
    PointerEventData right;
    right.button = PointerButton::Right;
    toggle->OnPointerClick(right);
    EXPECT_FALSE(toggle->isOn());
    // The toggle is off here, so a tap that got through would turn it on and fail the check.
    toggle->SetInteractable(false);
    world.Tap(kMiddle);
    EXPECT_FALSE(toggle->isOn());
}

// The first press is lifted in place and ends in a click; the second slides off before it is
// lifted and gives none.
TEST_F(ControlsTest, TheRepeatButtonReportsAPressHeldAndLeft) {
    const Ref<CUIRepeatButton> button = control->AddComponent<CUIRepeatButton>();
    std::vector<std::string> heard;
    int heldFrames = 0;
    const auto note = [&](const char* what) {
        // The inner lambda copies the pointer `what`, since the parameter is gone when note
        // returns, while `heard` lives as long as the test.
        return Action(canvas, [&heard, what] { heard.emplace_back(what); });
    };
    button->onButtonDown = note("down");
    button->onButtonUp = note("up");
    button->onButtonExit = note("exit");
    button->onButtonClick = note("click");
    button->onButtonBegin = note("begin");
    button->onButtonEnd = note("end");
    button->onButtonUpdate = {canvas, [&](bool held) { heldFrames += held ? 1 : 0; }};

    world.Push(PointerInput::Phase::Down, kMiddle);
    world.Frames(5);
    EXPECT_TRUE(button->b_isDown);
    world.Push(PointerInput::Phase::Up, kMiddle);
    world.Frame();
    // A lifted finger leaves the button too.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"down", "begin", "up", "end", "click", "exit", "end"}));
    // Five frames ran with the button held. Asking for four leaves open whether the frame that
    // takes the press already reports it as held.
    EXPECT_GE(heldFrames, 4);

    heard.clear();
    world.Push(PointerInput::Phase::Down, kMiddle, 0);
    world.Frame();
    world.Push(PointerInput::Phase::Move, kMiddle + Vec2(300, 0), 0);
    world.Frame();
    world.Push(PointerInput::Phase::Up, kMiddle + Vec2(300, 0), 0);
    world.Frame();
    // An end follows both exit and up, so it is heard twice here as well, but the lift outside
    // gives no click.
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "begin", "exit", "end", "up", "end"}));
}

TEST_F(ControlsTest, TheProgressBarStretchesOrFills) {
    control->SetSizeDelta({200, 40});
    const Ref<Node> fill = Node::Create("Fill", control);
    fill->SetAnchors({0, 0.5F}, {0, 0.5F});
    const Ref<ProgressBar> bar = control->AddComponent<ProgressBar>();
    bar->ProgressBarImage = fill->AddComponent<SpriteImage>();
    bar->Value(0.5F);
    // The fill is anchored at the middle of the left edge, so its offsets count from there: half
    // of the width 200 less 0.5, and half of the height 40 less 1.
    EXPECT_EQ(fill->OffsetMax(), Vec2(99.5F, 19));
    bar->Value(3);
    // Values above a full bar are clamped, here 3 to 1.
    EXPECT_EQ(bar->Value(), 1);
    // From here the value goes to the image's fill amount as it is, instead of stretching the
    // node.
    bar->FillFlag = true;
    bar->Value(0.25F);
    EXPECT_EQ(bar->ProgressBarImage->FillAmount(), 0.25F);
}

/// Writes down what its frame does to it, as "name:what".
class NoteState final : public UIState {
public:
    NoteState(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name)), m_log(log) {}
    void OnRegister() override { Note("register"); }
    void OnRemove() override { Note("remove"); }
    void OnEnter() override { Note("enter"); }
    void OnExit() override { Note("exit"); }
    void OnPause() override { Note("pause"); }
    void OnResume() override { Note("resume"); }

private:
    void Note(const char* what) { m_log.push_back(m_name + ":" + what); }
    std::string m_name;
    // Held by reference, so the test's log has to outlive every callback to the state.
    std::vector<std::string>& m_log;
};

// Adds nothing of its own, so the test sees the base class's handling of states.
class TestFrame final : public UIFrame {};

TEST_F(ControlsTest, AFrameStacksItsStates) {
    std::vector<std::string> log;
    const Ref<TestFrame> frame = control->AddComponent<TestFrame>();
    frame->RegisterState(1, std::make_shared<NoteState>("a", log));
    frame->RegisterState(2, std::make_shared<NoteState>("b", log));
    // Id 1 is taken, so this state is turned away: no entry of `c` ever shows up in the log.
    frame->RegisterState(1, std::make_shared<NoteState>("c", log));
    EXPECT_TRUE(frame->PushState(1));
    EXPECT_TRUE(frame->PushState(2));
    // The stack becomes a, b, a. As `a` is already on it, this push pauses `b` and resumes `a`
    // rather than entering it a second time.
    EXPECT_TRUE(frame->PushState(1)) << "a state on the stack is pushed again";
    EXPECT_EQ(frame->GetStateCount(), 3);
    LogCapture errors;
    // An id that was never registered is refused with one error, and no state hears of it.
    EXPECT_FALSE(frame->PushState(7));
    EXPECT_EQ(errors.Count("未注册UIState:stateID = 7"), 1);
    frame->PopState();
    EXPECT_EQ(log,
              (std::vector<std::string>{"a:register", "b:register", "a:enter", "a:pause", "b:enter",
                                        "b:pause", "a:resume", "a:exit", "b:resume"}));
    log.clear();
    // The stack still holds `a` below `b`. Destroying the frame unwinds it from the top, so `a` is
    // resumed before it exits too, and only then are both states removed.
    control->Destroy();
    world.Frame();
    EXPECT_EQ(log,
              (std::vector<std::string>{"b:exit", "a:resume", "a:exit", "a:remove", "b:remove"}));
}

TEST_F(ControlsTest, TheConfigFindsFromThePrefixAndKeepsWhatItFound) {
    const Ref<Node> shop = Node::Create("Shop", control);
    const Ref<Node> buy = Node::Create("Buy", shop);
    UIConfigLegacy config(control, "Shop");
    EXPECT_EQ(config.Prefix(), "Shop/");
    // No node is called Panel: the search starts where the prefix "Shop/" appears in the path and
    // skips what stands before it.
    EXPECT_EQ(config.Get("Panel/Shop/Buy"), buy);
    EXPECT_TRUE(config.IsCached("Panel/Shop/Buy"));
    // After this no node matches the path any more, so only a kept result can still answer.
    buy->SetName("Renamed");
    EXPECT_EQ(config.Get("Panel/Shop/Buy"), buy) << "from what it kept";
    LogCapture errors;
    EXPECT_FALSE(config.Get("Shop/Missing"));
    // Two lookups fail, yet just one error may be logged, and the failure is not kept.
    EXPECT_FALSE(config.Get("Shop/Missing", true));
    EXPECT_EQ(errors.Count("找不到UI控件:Shop/Missing"), 1);
    EXPECT_FALSE(config.IsCached("Shop/Missing"));
}

}  // namespace
}  // namespace plume
