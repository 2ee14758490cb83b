/*
 * Tests how a form is ordered, hidden, updated and closed, and what its widgets and screens hear
 * along the way. The tests open forms from JSON templates put into a `UiWorld`, mostly through the
 * fixture's `Open`, and move time on by hand with `world.Frame()`. Results come back through
 * `TapScreen::log`, the counters in `CountingWidget` and `ListeningScreen`, and a `LogCapture`.
 * `Close` runs the screen's close hook at once, but the router's closed event comes only with a
 * later frame, so the place where a test steps a frame is part of what it checks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/scene/component_registry.h"
#include "framework/events/event_dispatcher.h"
#include "framework/log_capture.h"
#include "ui/forms/base_ui_form.h"
#include "ui/forms/tap_screen.h"
#include "ui/forms/ui_event_id.h"
#include "ui/ui_world.h"

namespace plume {
namespace {

/// A widget that counts its hooks.
class CountingWidget final : public CUIComponent {
public:
    /// Widgets let go of by their forms, over all of them.
    static inline int s_uninitialised = 0;
    int opens = 0, updates = 0, lateUpdates = 0, order = 0;
    /// Where the updates are counted too, so that they can be read after the widget has gone.
    int* updateSink = nullptr;

    void OnOpen() override { ++opens; }
    void CustomUpdate() override {
        ++updates;
        if (updateSink) ++*updateSink;
    }
    void CustomLateUpdate() override { ++lateUpdates; }
    void SetSortingOrder(int sortingOrder) override { order = sortingOrder; }
    void UnInitialize() override {
        // Asked before the base class does its own clean-up, so that a widget that was never
        // initialised is not counted.
        if (IsInitialized()) ++s_uninitialised;
        CUIComponent::UnInitialize();
    }
};

class FormTest : public testing::Test {
protected:
    FormTest() {
        // Templates name their components by these strings, so the types are registered before a
        // form is opened.
        ComponentRegistry::Instance().Add<TapScreen>("TapScreen");
        ComponentRegistry::Instance().Add<CountingWidget>("CountingWidget");
        // The log is static and would otherwise carry lines over from an earlier test.
        TapScreen::log.clear();
    }

    // Opens a form of its own template, on the camera unless told otherwise. The label is "F" for
    // any form opened here, so the log cannot tell two of them apart.
    CUIForm& Open(const std::string& path, const std::string& settings = "", bool camera = true) {
        UiWorld::Template(path, TapForm("F", settings));
        return *UiWorld::Forms().OpenForm(path, false, camera, false);
    }

    // Built before `capture` and destroyed after it, so what the world logs while it is set up or
    // taken down stays out of the counts.
    UiWorld world;
    LogCapture capture;
};

// The order is the priority times 1000 plus the open order's last two digits times 10, with 10000
// more for an overlay.
TEST_F(FormTest, TheSortingOrderComesFromOverlayPriorityAndAWrappingOpenOrder) {
    CUIForm& form = Open("UIForm/A");
    struct Case {
        enFormPriority priority;
        int openOrder;
        int expected;
    };
    // Open order 123 wraps to 23 and gives 230. The highest step, 99, gives 990, so the open order
    // never carries a form into the next priority's thousand.
    for (const Case& c :
         {Case{enFormPriority::Priority3, 1, 3010}, Case{enFormPriority::Loading, 2, 10020},
          Case{enFormPriority::Priority0, 99, 990}, Case{enFormPriority::Priority0, 100, 0},
          Case{enFormPriority::Priority0, 101, 10}, Case{enFormPriority::Priority0, 123, 230}}) {
        EXPECT_EQ(form.CalculateSortingOrder(c.priority, c.openOrder), c.expected) << c.openOrder;
    }
    // As the second form opened it has open order 2: 10000 + 3 * 1000 + 2 * 10 = 13020. A change
    // of priority moves the thousands and keeps the open order.
    CUIForm& overlay = Open("Canvas_Debug", "", false);
    EXPECT_EQ(overlay.GetSortingOrder(), 13020);
    EXPECT_EQ(overlay.GetCanvas()->SortingOrder(), 13020);

    overlay.SetPriority(enFormPriority::Priority5);
    EXPECT_EQ(overlay.GetSortingOrder(), 15020);
    overlay.RestorePriority();
    EXPECT_EQ(overlay.GetSortingOrder(), 13020);

    form.SetDisplayOrder(0);
    EXPECT_EQ(capture.Count("openOrder = 0, 该值必须大于0"), 1);
}

TEST_F(FormTest, AFormShowsOnlyWhenBothReasonsToHideAreGone) {
    CUIForm& form = Open("UIForm/A");
    world.Frame();
    TapScreen::log.clear();
    // Each reason is a flag of its own. The second `Hide` and the first `Appear` leave the form
    // hidden as it was, so four calls give one hide hook and one appear hook.
    form.Hide(HideByOtherForm);
    form.Hide(HideByCustom);
    form.Appear(HideByOtherForm);
    EXPECT_TRUE(form.IsHided());
    EXPECT_FALSE(form.GetGraphicRaycaster()->IsEnabled());
    form.Appear(HideByCustom);
    EXPECT_FALSE(form.IsHided());
    EXPECT_TRUE(form.GetGraphicRaycaster()->IsEnabled());
    EXPECT_TRUE(form.IsCanvasEnabled());
    EXPECT_EQ(TapScreen::log, (std::vector<std::string>{"F:hide", "F:appear"}));

    CUIForm& fixed = Open("UIForm/Fixed", R"("m_alwaysKeepVisible": true, "m_isAlwaysExit": true)");
    fixed.Hide(HideByCustom);
    EXPECT_FALSE(fixed.IsHided());
    EXPECT_EQ(fixed.HideFlags(), 0);
    // Opening `fixed` wrote "F:open" to the log. With that cleared, an empty log shows that the
    // refused close ran no hook.
    TapScreen::log.clear();
    fixed.Close();
    EXPECT_FALSE(fixed.IsNeedClose());
    EXPECT_TRUE(TapScreen::log.empty());

    form.Close();
    form.Close();
    EXPECT_EQ(TapScreen::log, std::vector<std::string>{"F:close"}) << "one close hook";
}

TEST_F(FormTest, WidgetsRegisterOnceInTreeOrderAndInactiveOnesGetNoFrameHook) {
    UiWorld::Template("UIForm/W", R"({
        "layer": 5,
        "components": { "Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}, "CUIForm": {},
                        "CountingWidget": { "m_customUpdateFlags": 3 } },
        "children": [
            { "name": "Off", "active": false,
              "children": [{ "name": "Deep", "components": {
                  "CountingWidget": { "m_customUpdateFlags": 1 } } }] },
            { "name": "None", "components": { "CountingWidget": {} } }
        ]
    })");
    CUIForm* form = UiWorld::Forms().OpenForm("UIForm/W", false, true, false);
    ASSERT_TRUE(form);
    Node& root = form->GetNode();
    const auto rootWidget = root.GetComponent<CountingWidget>();
    const auto deep = root.Find("Off/Deep")->GetComponent<CountingWidget>();
    const auto none = root.Find("None")->GetComponent<CountingWidget>();
    ASSERT_EQ(form->UIComponents().size(), 3U);
    // `None` stands after `Off` in the tree and still registers ahead of `Deep`, because widgets
    // on active nodes go first.
    EXPECT_EQ(form->UIComponents()[0], Ref<CUIComponent>(rootWidget));
    EXPECT_EQ(form->UIComponents()[2], Ref<CUIComponent>(deep)) << "inactive ones come at open";
    // The inactive widget is opened and ordered like the others; only its frame hooks wait. 3010
    // is priority 3 with open order 1.
    for (const auto& widget : {rootWidget, deep, none}) {
        EXPECT_EQ(widget->opens, 1);
        EXPECT_EQ(widget->order, 3010);
    }
    // Flags of 3 bring both the update and the late update, 1 brings the update, and a widget
    // without flags gets no update.
    world.Frames(2);
    EXPECT_EQ(rootWidget->updates, 2);
    EXPECT_EQ(rootWidget->lateUpdates, 2);
    EXPECT_EQ(deep->updates, 0) << "its node is inactive";
    EXPECT_EQ(none->updates, 0);
    root.Find("Off")->SetActive(true);
    world.Frame();
    EXPECT_EQ(deep->updates, 1);

    // A closing form hears one more frame before it goes; its widgets are then let go.
    int updates = 0;
    // The root widget has had three updates by now, so a sink starting at 0 counts just the frame
    // after `Close`. The sink is a local while the world belongs to the fixture, so the form has
    // to be gone before the test returns.
    rootWidget->updateSink = &updates;
    form->Close();
    world.Frame();
    EXPECT_EQ(updates, 1);
    // The count is static and runs on across tests, so 3 holds as long as no earlier test lets go
    // of such widgets.
    EXPECT_EQ(CountingWidget::s_uninitialised, 3);
}

TEST_F(FormTest, ADeferredPositionHoldsForTwoAfterFrameUpdates) {
    CUIForm& form = Open("UIForm/A");
    world.Frame();
    const Ref<Node> button = form.GetNode().Find("Button");
    const Vec3 wanted = button->Position() + Vec3(1, 0, 0);
    form.InitializeWidgetPosition(button, wanted);
    world.Frame();
    EXPECT_NEAR(button->Position().x, wanted.x, 1e-3);
    // Moving the button by 2 plays the part of other code shifting it between frames. The second
    // frame pulls it back to `wanted`; after the same move again, the third leaves it at `wanted.x
    // + 2`.
    button->SetPosition(wanted + Vec3(2, 0, 0));
    world.Frame();
    EXPECT_NEAR(button->Position().x, wanted.x, 1e-3) << "applied again in the next update";
    button->SetPosition(wanted + Vec3(2, 0, 0));
    world.Frame();
    EXPECT_NEAR(button->Position().x, wanted.x + 2, 1e-3) << "then dropped";
}

TEST_F(FormTest, TurningClosedTellsTheRouterWithThePath) {
    std::vector<std::string> closed;
    EventRouter::Instance()->AddEventHandler<std::string>(
        UIEventID::UI_FORM_CLOSED,
        {kNoOwner, [&](const std::string& path) { closed.push_back(path); }});
    Open("UIForm/A").Close();
    EXPECT_TRUE(closed.empty());
    world.Frame();
    EXPECT_EQ(closed, std::vector<std::string>{"UIForm/A"});
}

/// A screen that listens to the event bus through its cache.
class ListeningScreen final : public BaseUIForm {
public:
    // The sum tells who heard one "Ping": 1 for `Hear` alone, 2 for `HearTwice` alone, 3 for both.
    int heard = 0;
    void OnOpen() override {
        BaseUIForm::OnOpen();
        addMessageListener("Ping", {this, &ListeningScreen::Hear});
        addMessageListener("Ping", {this, &ListeningScreen::HearTwice});
    }

private:
    void Hear(const Notification&) { ++heard; }
    void HearTwice(const Notification&) { heard += 2; }
};

TEST_F(FormTest, ACachedListenerHearsUntilTheScreenCloses) {
    ComponentRegistry::Instance().Add<ListeningScreen>("ListeningScreen");
    UiWorld::Template("UIForm/L", R"({ "components": { "Canvas": {}, "CUIForm": {},
                                                       "ListeningScreen": {} } })");
    CUIForm* form = UiWorld::Forms().OpenForm("UIForm/L", false, true, false);
    const auto screen = UiWorld::Forms().GetForm<ListeningScreen>("UIForm/L");
    ASSERT_TRUE(screen);
    // The template gives the screen no update flags, so this one comes from the screen's own code.
    EXPECT_TRUE(screen->HasCustomUpdateFlag(eUpdate));
    EventDispatcher::Dispatch("Ping");
    EXPECT_EQ(screen->heard, 1) << "a second listener of one name is refused";
    form->Close();
    // No frame runs between the close and this dispatch, so the listener has to be dropped within
    // `Close` itself.
    EventDispatcher::Dispatch("Ping");
    EXPECT_EQ(screen->heard, 1);
    EXPECT_EQ(EventDispatcher::ListenerCount("Ping"), 0);
}

TEST_F(FormTest, InstantiateCopiesTheRectangleBesideTheSource) {
    CUIForm& form = Open("UIForm/A");
    const Ref<Node> button = form.GetNode().Find("Button");
    // The values differ from one another, so a field that the copy misses or swaps with its
    // neighbour shows up below.
    button->SetAnchors({0.1F, 0.2F}, {0.9F, 0.3F});
    button->SetOffsets({5, 6}, {-7, -8});
    button->SetPivot({0, 1});
    button->SetLocalScale({2, 2, 1});
    const Ref<Node> copy = CUIComponent::DuplicateGO(*button);
    EXPECT_EQ(copy->Parent(), button->Parent());
    EXPECT_EQ(copy->AnchorMin(), button->AnchorMin());
    EXPECT_EQ(copy->AnchorMax(), button->AnchorMax());
    EXPECT_EQ(copy->OffsetMin(), button->OffsetMin());
    EXPECT_EQ(copy->OffsetMax(), button->OffsetMax());
    EXPECT_EQ(copy->Pivot(), button->Pivot());
    EXPECT_EQ(copy->LocalScale(), button->LocalScale());
}

}  // namespace
}  // namespace plume
