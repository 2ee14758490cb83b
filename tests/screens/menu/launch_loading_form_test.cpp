// The loading form that follows the preload of the UI resources: a bar that never goes back, its
// percentage, and a caller told once that the resources are ready.

#include "screens/menu/launch_loading_form.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/label.h"
#include "resources/files_in_memory.h"
#include "ui/controls/progress_bar.h"
#include "../shop/shop_world.h"

namespace plume {
namespace {

// The tests open the form by this path, and the same path names the template file that is mounted
// for it.
constexpr std::string_view kPath = "UIForm/Canvas_LaunchLoading";

// The canvas group starts at alpha 0 so that the test can tell that the opening makes the form
// visible. A LoadDuration of 0.2 seconds keeps the easing shorter than each run of 0.3.
constexpr const char* kForm = R"({
    "layer": 5,
    "components": { "Canvas": {}, "CanvasScaler": {}, "CUIForm": {},
                    "LaunchLoadingForm": { "LoadDuration": 0.2, "progressBar": "Bar",
                                           "Percentage": "Percent", "orignalString": "Loading ",
                                           "BGCanvasGroup": "." },
                    "CanvasGroup": { "alpha": 0 } },
    "children": [
        { "name": "Bar", "size": [400, 40], "components": { "ProgressBar": { "FillFlag": true,
            "ProgressBarImage": "Fill" } },
          "children": [ { "name": "Fill", "components": { "Image": { "type": "Filled" } } } ] },
        { "name": "Percent", "size": [400, 40], "components": { "Label": {} } }
    ]
})";

class LaunchLoadingFormTest : public ::testing::Test {
protected:
    // The world is a member and so exists before this body runs. The template must be mounted
    // before the form is opened, because the opening reads it.
    LaunchLoadingFormTest() {
        MountFiles({{"templates/" + std::string(kPath) + ".json", kForm}});
        form = world.Open<LaunchLoadingForm>(kPath);
    }
    std::string Shown() const { return form->Percentage->Text(); }

    test::ShopWorld world;
    LaunchLoadingForm* form = nullptr;
};

TEST_F(LaunchLoadingFormTest, OpensEmptyEasesForwardOnlyAndTellsTheCallerOnce) {
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->BGCanvasGroup->alpha, 1);
    EXPECT_EQ(form->progressBar->Value(), 0);
    EXPECT_EQ(Shown(), "Loading 0 %");
    form->SetProgress(0.5F, false);
    EXPECT_FLOAT_EQ(form->progressBar->Value(), 0.35F) << "until loading starts, seven tenths";

    int told = 0;
    // A call with true adds 1 and a call with false adds 100, so a total of 1 means exactly one
    // call, and with true.
    form->StartLoading({kNoOwner, [&told](bool done) { told += done ? 1 : 100; }});
    form->SetProgress(0, true);
    form->DoProgress(0.5F);
    // Longer than the easing of 0.2 seconds, so the bar has arrived. Once loading has started, a
    // report of 0.5 shows as 0.5 and is no longer cut to seven tenths.
    world.Run(0.3);
    EXPECT_FLOAT_EQ(form->Progress(), 0.5F);
    EXPECT_FLOAT_EQ(form->progressBar->Value(), 0.5F);
    EXPECT_EQ(Shown(), "Loading 50 %");

    form->DoProgress(0.3F);
    world.Run(0.3);
    EXPECT_FLOAT_EQ(form->Progress(), 0.5F) << "a lower report is ignored";
    // Setting the bar directly follows the same rule as easing it: with false as the second
    // argument, 0.2 does not pull it back from 0.5.
    form->SetProgress(0.2F, false);
    EXPECT_FLOAT_EQ(form->Progress(), 0.5F) << "and the bar never goes back";
    form->SetProgress(0.61234F, false);
    // One decimal is kept, so 61.234 reads as 61.2, while whole values such as 50 show none.
    EXPECT_EQ(Shown(), "Loading 61.2 %");
    EXPECT_EQ(told, 0);

    form->DoProgress(1);
    world.Run(0.3);
    // A second full report after the caller has been told must not tell it again.
    form->DoProgress(1);
    world.Run(0.3);
    EXPECT_EQ(Shown(), "Loading 100 %");
    EXPECT_EQ(told, 1) << "once, however often the bar is full";
}

}  // namespace
}  // namespace plume
