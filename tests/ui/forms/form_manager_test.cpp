/*
 * Drives the form manager through simulated taps and frames and checks stacking, input, pooling,
 * groups and the release of templates. Forms come from a helper whose screen component writes each
 * hook and tap to one static log, and Heard() returns that log and empties it, so each check sees
 * only what happened since the last. Closing normally takes effect at the next update, so the
 * place of world.Frame() between the steps is part of what is tested.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/scene/component_registry.h"
#include "framework/log_capture.h"
#include "resources/assets/ui_resources.h"
#include "ui/forms/form_names.h"
#include "ui/forms/tap_screen.h"
#include "ui/ui_world.h"
#include "support/allocation_counter.h"

namespace plume {
namespace {

using Log = std::vector<std::string>;

class FormManagerTest : public testing::Test {
protected:
    // The component must be registered before a template that names it is opened. The log is
    // static and outlives a test, so it is cleared here to keep out lines from the one before.
    FormManagerTest() {
        ComponentRegistry::Instance().Add<TapScreen>("TapScreen");
        TapScreen::log.clear();
    }

    CUIForm* Open(const std::string& path, bool pooled = false, bool camera = true,
                  bool reopen = false) {
        return UiWorld::Forms().OpenForm(path, pooled, camera, reopen);
    }
    /// The log since the last call.
    Log Heard() { return std::exchange(TapScreen::log, {}); }

    UiWorld world;
    // Captures log messages for the whole test, so that the missing template test can count them.
    LogCapture capture;
};

TEST_F(FormManagerTest, StackedFormsSortHideAndTakeInputUnderRealTaps) {
    UiWorld::Template("UIForm/A", TapForm("A", ""));
    UiWorld::Template("UIForm/B", TapForm("B", ""));
    UiWorld::Template("UIForm/Tip", TapForm("Tip", R"("m_isModal": false)", 375, 200));
    UiWorld::Template("UIForm/Cover", TapForm("Cover", R"("m_hideUnderForms": true)", 100, 100));

    CUIForm* a = Open("UIForm/A");
    CUIForm* b = Open("UIForm/B");
    ASSERT_TRUE(a && b);
    world.Frame();
    // Camera forms of normal priority sort at 3000 plus 10 for each place from the bottom: the
    // first at 3010, the second at 3020.
    EXPECT_EQ(a->GetSortingOrder(), 3010);
    EXPECT_EQ(b->GetSortingOrder(), 3020);
    EXPECT_EQ(Heard(), (Log{"A:open", "B:open"}));

    // Both buttons lie under the finger: the modal top form alone takes it.
    world.Tap({375, 667});
    EXPECT_EQ(Heard(), Log{"B:tap"});

    // A form that is not modal lets the taps through to the form below.
    Open("UIForm/Tip");
    world.Frame();
    world.Tap({375, 667});
    world.Tap({375, 200});
    EXPECT_EQ(Heard(), (Log{"Tip:open", "B:tap", "Tip:tap"}));

    // The close hook runs at once; the form goes at the next update, and A and Tip move down.
    UiWorld::Forms().CloseForm("UIForm/B");
    EXPECT_EQ(Heard(), Log{"B:close"});
    // The closed form still counts until the update, although its hook has run.
    EXPECT_EQ(UiWorld::Forms().GetForms().size(), 3U);
    world.Frame();
    ASSERT_EQ(UiWorld::Forms().GetForms().size(), 2U);
    EXPECT_EQ(a->GetSortingOrder(), 3010);
    EXPECT_EQ(UiWorld::Forms().GetForm("UIForm/Tip")->GetSortingOrder(), 3020);
    world.Tap({375, 667});
    EXPECT_EQ(Heard(), Log{"A:tap"});

    // A form that hides what lies under it takes A and Tip off the screen and out of reach.
    CUIForm* cover = Open("UIForm/Cover");
    world.Frame();
    // Hiding goes from the top down, Tip before A, and the appearing further down keeps the same
    // order.
    EXPECT_EQ(Heard(), (Log{"Cover:open", "Tip:hide", "A:hide"}));
    EXPECT_TRUE(a->IsHided());
    // A hidden form has its canvas switched off, not merely covered, so the tap at A's button
    // below reaches nothing.
    EXPECT_FALSE(a->GetCanvas()->IsEnabled());
    world.Tap({375, 667});
    world.Tap({100, 100});
    EXPECT_EQ(Heard(), Log{"Cover:tap"});

    cover->Close();
    world.Frame();
    EXPECT_EQ(Heard(), (Log{"Cover:close", "Tip:appear", "A:appear"}));
    world.Tap({375, 667});
    EXPECT_EQ(Heard(), Log{"A:tap"});
}

// "Glass" is modal by default and lies on top, so it would normally take the tap at the shared
// button position. With input off its raycaster is disabled, and the tap falls through to A as if
// Glass were not there.
TEST_F(FormManagerTest, AFormWithInputOffNeitherTakesNorBlocksTaps) {
    UiWorld::Template("UIForm/A", TapForm("A", ""));
    UiWorld::Template("UIForm/Glass", TapForm("Glass", R"("m_disableInput": true)"));
    CUIForm* a = Open("UIForm/A");
    CUIForm* glass = Open("UIForm/Glass");
    world.Frame();
    EXPECT_FALSE(glass->GetGraphicRaycaster()->IsEnabled());
    EXPECT_TRUE(a->GetGraphicRaycaster()->IsEnabled());
    // Drops the two open lines, so the next check sees the tap alone.
    Heard();
    world.Tap({375, 667});
    EXPECT_EQ(Heard(), Log{"A:tap"});
}

TEST_F(FormManagerTest, OpeningAnOpenPathReturnsItAndOnlyAReopenMovesASingletonUp) {
    UiWorld::Template("UIForm/A", TapForm("A", ""));
    UiWorld::Template("UIForm/B", TapForm("B", ""));
    UiWorld::Template("UIForm/Plain", TapForm("Plain", R"("m_isSingleton": false)"));
    CUIForm* a = Open("UIForm/A");
    CUIForm* plain = Open("UIForm/Plain");
    // B goes on top of the other two, so that a form wrongly moved up would show: A would leave
    // 3010 and "Plain" would leave 3020.
    Open("UIForm/B");
    world.Frame();
    Heard();

    EXPECT_EQ(Open("UIForm/A"), a);
    // Even with reopen set, a form that is not a singleton keeps its place.
    EXPECT_EQ(Open("UIForm/Plain", false, true, true), plain);
    world.Frame();
    EXPECT_EQ(a->GetSortingOrder(), 3010);
    EXPECT_EQ(plain->GetSortingOrder(), 3020);

    // Closed and opened again in one frame: the closing form comes back, and goes next update.
    a->Close();
    // Without a reopen the pending close still stands: the pointer is the old form, valid only
    // until the next frame removes it.
    EXPECT_EQ(Open("UIForm/A"), a);
    world.Frame();
    EXPECT_EQ(UiWorld::Forms().GetForm("UIForm/A"), nullptr);

    // With a reopen, the close is dropped and the form goes to the top, running no hook.
    a = Open("UIForm/A");
    world.Frame();
    Heard();
    a->Close();
    EXPECT_EQ(Open("UIForm/A", false, true, true), a);
    world.Frame();
    EXPECT_EQ(UiWorld::Forms().GetForm("UIForm/A"), a);
    EXPECT_EQ(UiWorld::Forms().GetForms().back().Get(), a);
    EXPECT_EQ(Heard(), Log{"A:close"}) << "no open hook runs again";
}

// Covers two rules: an overlay sorts 10000 higher than a camera form in the same place, and
// opening a form closes the others of its group.
TEST_F(FormManagerTest, OverlaysSortAboveCameraFormsAndGroupsCloseEachOther) {
    UiWorld::Template("UIForm/Popup1", TapForm("P1", R"("m_group": 2)"));
    UiWorld::Template("UIForm/Popup2", TapForm("P2", R"("m_group": 2, "m_priority": "Loading")"));
    UiWorld::Template("UIForm/Free", TapForm("Free", ""));
    UiWorld::Template("Canvas_Over", TapForm("Over", R"("m_isModal": false)"));

    Open("UIForm/Free");
    Open("UIForm/Popup1");
    CUIForm* over = Open("Canvas_Over", true, false);
    // The third form opened would be 3030 as a camera form, and as an overlay it is 10000 + 3030.
    EXPECT_EQ(over->GetSortingOrder(), 13030);
    EXPECT_TRUE(over->IsOverlay());
    Heard();

    CUIForm* second = Open("UIForm/Popup2");
    // The new form opens first, and then the older one of group 2 closes, both inside the Open
    // call. "Free" has no group and is left alone.
    EXPECT_EQ(Heard(), (Log{"P2:open", "P1:close"}));
    world.Frame();
    // Popup1 is gone, which leaves Popup2 as the last opened of three, hence the 30; the "Loading"
    // priority replaces the base of 3000 with 10000. That is still below the overlay.
    EXPECT_EQ(second->GetSortingOrder(), 10030);
    const auto& forms = UiWorld::Forms().GetForms();
    ASSERT_EQ(forms.size(), 3U);
    EXPECT_EQ(forms.back().Get(), over) << "an overlay stays above every camera form";
}

// A pooled form is hidden and kept when closed, then handed back on the next open. Opening ignores
// the case of the path, while CloseForm compares it exactly.
TEST_F(FormManagerTest, APooledFormComesBackWithoutALoadAndWhateverItsCase) {
    UiWorld::Template("UIForm/Canvas_Toast", TapForm("Toast", R"("m_isModal": false)"));
    CUIForm* toast = Open("UIForm/Canvas_Toast", true, false);
    ASSERT_TRUE(toast);
    // Counted before pooling, to show later that coming back does not collect the widgets a second
    // time.
    const int widgets = static_cast<int>(toast->UIComponents().size());
    world.Frame();
    UiWorld::Forms().CloseForm("UIForm/canvas_toast");
    world.Frame();
    EXPECT_EQ(UiWorld::Forms().GetForms().size(), 1U) << "CloseForm compares paths exactly";
    toast->Close();
    world.Frame();
    EXPECT_TRUE(UiWorld::Forms().GetForms().empty());
    ASSERT_EQ(UiWorld::Forms().GetPooledForms().size(), 1U);
    EXPECT_TRUE(toast->IsHided());
    EXPECT_EQ(UiWorld::Forms().GetForm("UIForm/Canvas_Toast"), nullptr);

    // Opened with pooled off and in another case, yet the pool is still searched and the same form
    // returns.
    EXPECT_EQ(Open("uiform/CANVAS_TOAST", false, false), toast);
    EXPECT_FALSE(toast->IsHided());
    EXPECT_EQ(static_cast<int>(toast->UIComponents().size()), widgets);
    // Going into the pool adds a hide after the close, and coming out adds an appear after the
    // open.
    EXPECT_EQ(Heard(),
              (Log{"Toast:open", "Toast:close", "Toast:hide", "Toast:open", "Toast:appear"}));
    world.Frame();
    world.Tap({375, 667});
    EXPECT_EQ(Heard(), Log{"Toast:tap"});
}

TEST_F(FormManagerTest, AReleasedTemplateIsSweptAndOneOpenedAgainBeforeTheSweepIsReused) {
    UiWorld::Template("UIForm/A", TapForm("A", ""));
    AB::AbResBundle& cache = AB::ABSystem::ui().bundle;
    const std::string key = "ePrefab_uiform/a";

    CUIForm* first = Open("UIForm/A");
    ASSERT_TRUE(first);
    // Holding the task here lets the test read its count and its state even after the cache has
    // let go of it.
    const std::shared_ptr<AB::CAsset> task = cache.Cached(key);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->retainCount(), 1);
    first->Close();
    world.Frame();  // removed and destroyed: the template has no holder left
    world.Frame();
    // Nobody holds the template any more, but it stays in the cache until a sweep; the reopen
    // below depends on that gap.
    EXPECT_EQ(task->retainCount(), 0);

    CUIForm* again = Open("UIForm/A");
    EXPECT_EQ(cache.Cached(key), task) << "reused from the cache before the sweep";
    EXPECT_EQ(task->retainCount(), 1);
    // Six seconds in one frame bring a sweep on while the count is 1, so only templates without a
    // holder may go.
    world.Frame(std::chrono::seconds(6));
    EXPECT_EQ(cache.Cached(key), task) << "a held template stays";

    again->Close();
    // The form has to be gone before the long frame, because a template still held when the sweep
    // comes would stay.
    world.Frames(2);
    world.Frame(std::chrono::seconds(6));
    world.Frame();
    EXPECT_EQ(cache.Cached(key), nullptr);
    EXPECT_FALSE(task->GetUsingSeq() != 0) << "the task went back to its pool";
}

// There are two ways to fail, a path with no template and a template without a form component, and
// both return null and log the same message once. The form opened afterwards has sequence 1 and
// order 3010, so neither failure used up a number or a place.
TEST_F(FormManagerTest, AMissingTemplateOpensNothingAndTakesNoSequence) {
    UiWorld::Template("UIForm/A", TapForm("A", ""));
    UiWorld::Template("UIForm/NoForm", R"({ "components": { "Canvas": {} } })");
    EXPECT_EQ(Open(std::string(UIFormName::Canvas_Banners)), nullptr);
    EXPECT_EQ(capture.Count("未找到UI Prefab:UIForm/Canvas_BannersUI"), 1);
    EXPECT_EQ(Open("UIForm/NoForm"), nullptr);
    EXPECT_EQ(capture.Count("未找到UI Prefab:UIForm/NoForm"), 1);
    CUIForm* a = Open("UIForm/A");
    EXPECT_EQ(a->GetSequence(), 1);
    EXPECT_EQ(a->GetSortingOrder(), 3010);
}

// The arguments are the paths to spare, whether to close at once, and whether to empty the pool
// too. Closing at once needs no frame: B drops from 3020 to 3010 straight away, and the toast is
// already in the pool.
TEST_F(FormManagerTest, ClosingAllAtOnceSparesTheExceptedAndCanEmptyThePool) {
    UiWorld::Template("UIForm/A", TapForm("A", ""));
    UiWorld::Template("UIForm/B", TapForm("B", ""));
    UiWorld::Template("UIForm/Canvas_Toast", TapForm("Toast", R"("m_isModal": false)"));
    Open("UIForm/A");
    Open("UIForm/B");
    CUIForm* toast = Open("UIForm/Canvas_Toast", true, false);
    UiWorld::Forms().CloseAllForm({"UIForm/B"}, true, false);
    ASSERT_EQ(UiWorld::Forms().GetForms().size(), 1U);
    EXPECT_EQ(UiWorld::Forms().GetForms()[0]->GetFormPath(), "UIForm/B");
    EXPECT_EQ(UiWorld::Forms().GetForms()[0]->GetSortingOrder(), 3010);
    ASSERT_EQ(UiWorld::Forms().GetPooledForms().size(), 1U);

    // With nothing spared and the pool included, B is closed and the pooled toast is let go in the
    // same call.
    UiWorld::Forms().CloseAllForm({}, true, true);
    EXPECT_FALSE(UiWorld::Forms().HasForm());
    EXPECT_TRUE(UiWorld::Forms().GetPooledForms().empty());
    EXPECT_FALSE(toast->IsInitialized()) << "a form let go of by the pool is uninitialised";
}

// Three frames let the forms open, sort and hide first, since that work may allocate. The counter
// starts after them, and the manager's two updates are called directly so that the rest of the
// world's frame is not counted.
TEST_F(FormManagerTest, FormsAtRestAllocateNothingInTheirFrameWork) {
    UiWorld::Template("UIForm/A", TapForm("A", ""));
    UiWorld::Template("UIForm/B", TapForm("B", R"("m_hideUnderForms": true)"));
    UiWorld::Template("UIForm/Canvas_Toast", TapForm("Toast", R"("m_isModal": false)"));
    Open("UIForm/A");
    Open("UIForm/B");
    Open("UIForm/Canvas_Toast", true, false);
    world.Frames(3);
    CUIManager& forms = UiWorld::Forms();
    const AllocationCounter counter;
    for (int i = 0; i < 10; ++i) {
        forms.Update();
        forms.LateUpdate();
    }
    EXPECT_EQ(counter.Count(), 0);
}

// The button is centred at (200, 1000) from the bottom left and is 200 wide and high, so it spans
// 100 to 300 across and 900 to 1100 up. Measured from the top its upper edge is at 1334 - 1100 =
// 234.
TEST_F(FormManagerTest, TheScreenRectangleCountsFromTheTopLeft) {
    UiWorld::Template("UIForm/A", TapForm("A", "", 200, 1000));
    CUIForm* a = Open("UIForm/A");
    world.Frame();
    const Rect rect = UiWorld::Forms().GetRect(*a->GetNode().Find("Button"));
    EXPECT_NEAR(rect.min.x, 100, 0.5);
    EXPECT_NEAR(rect.min.y, 1334 - 1100, 0.5);
    EXPECT_NEAR(rect.size.x, 200, 0.5);
    EXPECT_NEAR(rect.size.y, 200, 0.5);
    // The form's name is its path without the folders and the extension.
    EXPECT_EQ(CUIManager::GetFormName("assets/debug/UI/Canvas_Test.prefab"), "Canvas_Test");
}

}  // namespace
}  // namespace plume
