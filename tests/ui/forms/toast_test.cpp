/*
 * Follows toasts from message to removal: coming up, being pushed up by newer ones, fading out,
 * being cleared, letting taps through and being drawn. Messages go in through `ToastMgr`, which
 * opens the toast form when there is something to show, and the tests then read the form's live
 * nodes through `Toasts()` and `Toast(index)`. Time moves only by the frames a test runs, so the
 * waits are chosen to fall just before or after the end of a slide, a fade or a toast's time.
 */
#include <cstdlib>
#include <exception>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/canvas/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/label.h"
#include "engine/canvas/sprite_image.h"
#include "engine/render/graphics_context.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/text/arabic_shaper.h"
#include "ui/forms/form_names.h"
#include "ui/forms/tap_screen.h"
#include "ui/forms/toast_ctrl.h"
#include "ui/forms/toast_item.h"
#include "ui/forms/toast_mgr.h"
#include "ui/ui_widget_components.h"
#include "ui/ui_world.h"

namespace plume {
namespace {

using namespace std::chrono_literals;

/// The game's own toast form, over a plain screen.
class ToastTest : public testing::Test {
protected:
    ToastTest() {
        // The toast form's template names these widget types, so they are registered before the
        // first message opens it.
        RegisterUiWidgetComponents(ComponentRegistry::Instance());
        ComponentRegistry::Instance().Add<TapScreen>("TapScreen");
        TapScreen::log.clear();
    }

    // Null until a message has opened the form. `Toast` and `ToastCount` use the result unchecked,
    // so a test runs a frame after `ShowMessage` before it calls them.
    static ToastCtrl* Toasts() {
        return UiWorld::Forms().GetForm<ToastCtrl>(UIFormName::Canvas_Toast);
    }
    // Index 0 is the oldest toast, as newer ones are added behind it.
    static Node& Toast(int index) { return Toasts()->toastContent()->Child(index); }
    static int ToastCount() { return Toasts()->toastContent()->ChildCount(); }
    // Goes in frames of 10 ms so that slides and fades pass through their middle instead of
    // jumping to the end. A time that is no multiple of 10 is rounded up.
    void Wait(std::chrono::milliseconds time) {
        for (auto waited = 0ms; waited < time; waited += 10ms) world.Frame(10ms);
    }

    UiWorld world;
};

TEST_F(ToastTest, ANewToastComesUpAtTheBottomAndPushesTheOlderOneUp) {
    ToastMgr::Instance().ShowMessage("Success", 2);
    world.Frame();
    ASSERT_NE(Toasts(), nullptr);
    ASSERT_EQ(ToastCount(), 1);
    EXPECT_EQ(Toast(0).AnchoredPosition(), ToastItem::kFirstPlace);
    const float firstY = Toast(0).Position().y;
    EXPECT_EQ(Toast(0).Find("Pill/Message")->GetComponent<Label>()->Text(), "Success");

    Wait(100ms);
    ToastMgr::Instance().ShowMessage("No more videos today.", 2);
    world.Frame();
    ASSERT_EQ(ToastCount(), 2);
    EXPECT_EQ(Toast(1).AnchoredPosition(), ToastItem::kFirstPlace);
    // The slide is still under way after 250 ms and over by 550 ms. The bounds on the way are
    // wide, while the resting place is checked exactly.
    Wait(250ms);
    EXPECT_GT(Toast(0).Position().y, firstY + 10) << "sliding";
    EXPECT_LT(Toast(0).Position().y, firstY + 110);
    Wait(300ms);
    EXPECT_FLOAT_EQ(Toast(0).Position().y, firstY + ToastCtrl::kRise);
}

TEST_F(ToastTest, ASlideCaughtMidWayStartsAgainFromWhereTheToastIs) {
    ToastMgr::Instance().ShowMessage("one", 3);
    world.Frame();
    ToastMgr::Instance().ShowMessage("two", 3);
    Wait(250ms);
    const float midway = Toast(0).Position().y;
    ToastMgr::Instance().ShowMessage("three", 3);
    Wait(600ms);
    // Measured from `midway` and not from the first place: a toast caught on its way ends up less
    // than two full rises above where it began.
    EXPECT_FLOAT_EQ(Toast(0).Position().y, midway + ToastCtrl::kRise);
}

TEST_F(ToastTest, AToastGoesOneSecondAfterItsTime) {
    ToastMgr::Instance().ShowMessage("Success", 1.5F);
    world.Frame();
    const Ref<ToastItem> item = Toast(0).GetComponent<ToastItem>();
    const Ref<Animator> animator = Toast(0).GetComponent<Animator>();
    const Ref<CanvasGroup> group = Toast(0).GetComponent<CanvasGroup>();
    ASSERT_TRUE(animator && group);
    EXPECT_TRUE(item->IsShowing());
    EXPECT_TRUE(animator->GetBool("show"));
    // The waits add up to 300, 1550, 2400 and 2600 ms. Hiding starts at 1500 and the toast goes at
    // 2500, so the checks sit on either side of both moments.
    Wait(300ms);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "fully in";
    Wait(1250ms);
    EXPECT_FALSE(item->IsShowing()) << "hiding";
    EXPECT_FALSE(animator->GetBool("show"));
    Wait(850ms);
    EXPECT_EQ(ToastCount(), 1);
    EXPECT_LT(group->alpha, 0.05F) << "faded out before it goes";
    Wait(200ms);
    EXPECT_EQ(ToastCount(), 0);
    EXPECT_NE(Toasts(), nullptr) << "the form stays open, empty";
}

TEST_F(ToastTest, ClearingShrinksTheToastsAndOpensNothing) {
    ToastMgr::Instance().Clear();
    world.Frame();
    EXPECT_TRUE(UiWorld::Forms().GetForms().empty());

    ToastMgr::Instance().ShowMessage("Success", 1);
    world.Frame();
    ToastMgr::Instance().Clear();
    // The scale drops to zero within `Clear`, before another frame. The node itself stays for its
    // 1 s of showing and 1 s of hiding, hence the wait of 2100 ms.
    EXPECT_EQ(Toast(0).LocalScale(), Vec3(0));
    Wait(2100ms);
    EXPECT_EQ(ToastCount(), 0) << "a cleared toast still goes at its time";
}

TEST_F(ToastTest, TheToastFormLetsTapsThroughToTheScreenBelow) {
    // A button of a screen right where toasts come up.
    UiWorld::Template("UIForm/Under", TapForm("Under", "", 375, 320));
    CUIForm* under = UiWorld::Forms().OpenForm("UIForm/Under", false, true, false);
    ASSERT_NE(under, nullptr);
    // Five seconds keep the toast up through both taps.
    ToastMgr::Instance().ShowMessage("Success", 5);
    world.Frame();
    // The taps prove something only if the toast form really lies above the screen, so that is
    // checked first.
    EXPECT_GT(UiWorld::Forms().GetForm(UIFormName::Canvas_Toast)->GetSortingOrder(),
              under->GetSortingOrder());
    // The middle of the button, which reaches from 275 to 475 across and from 220 to 420 up.
    world.Tap({375, 320});
    world.Tap({375, 320});
    EXPECT_EQ(TapScreen::log, (std::vector<std::string>{"Under:open", "Under:tap", "Under:tap"}));
}

TEST_F(ToastTest, APictureOfThreeToasts) {
    try {
        Renderer::Instance().Attach(OpenOffscreenContext());
    } catch (const std::exception& error) {
        GTEST_SKIP() << error.what();
    }
    UiWorld::Template("UIForm/Sky", R"({
        "layer": 5,
        "components": { "Canvas": {}, "CanvasScaler": {}, "CUIForm": {} },
        "children": [{ "name": "Sky", "anchor": "stretch",
                       "components": { "Image": { "color": "#7EC8F0" } } }]
    })");
    UiWorld::Forms().OpenForm("UIForm/Sky", false, false, false);
    // Arabic is joined before its number goes in, as a screen fills in a text of the table.
    std::string arabic = ShapeArabicForDisplay("المستوى {0}");
    // The placeholder has to come through the shaping unchanged: if it were not found, `find`
    // would give `npos` and `replace` would throw.
    arabic.replace(arabic.find("{0}"), 3, "12");
    ToastMgr::Instance().ShowMessage(arabic, 5);
    // Each wait outlasts a slide, so the toasts are at rest when drawn. The three waits make 2000
    // ms, well within the 5 s of the first toast.
    Wait(600ms);
    ToastMgr::Instance().ShowMessage("Success", 5);
    Wait(600ms);
    ToastMgr::Instance().ShowMessage("No more videos today. Come back tomorrow!", 5);
    Wait(800ms);
    const Image image = Renderer::Instance().DrawScreen();
    if (const char* folder = std::getenv("PLUME_PICTURES")) {
        WritePng(std::filesystem::path(folder) / "toasts.png", image);
    }
    // The newer pill is dark where the sky is light, with white letters on it.
    const auto pixel = [&](int x, int y) { return image.At(x, image.size.y - 1 - y); };
    EXPECT_EQ(pixel(10, 10), 0x7EC8F0FFu);
    int white = 0;
    int dark = 0;
    for (int y = 290; y < 350; ++y) {
        for (int x = 100; x < 650; ++x) {
            const std::uint32_t rgba = pixel(x, y);
            // Red is the top byte and green the next. The sky, with red 0x7E and green 0xC8, falls
            // into neither count, so both come from what is drawn over it.
            white += (rgba >> 24) > 0xF0 && (rgba >> 16 & 0xFF) > 0xF0 ? 1 : 0;
            dark += (rgba >> 24) < 0x40 ? 1 : 0;
        }
    }
    // The strip holds 550 * 60 = 33000 pixels. The limits are far below that, so small changes in
    // letter shapes or smoothed edges do not matter.
    EXPECT_GT(white, 20);
    EXPECT_GT(dark, 5000);
}

}  // namespace
}  // namespace plume
