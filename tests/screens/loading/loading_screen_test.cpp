// The loading screen on its own, over the form manager: its bar, its end, what its close opens,
// and its layout on the screens of the phones and tablets that it must suit.

#include "screens/loading/loading_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/sprite_image.h"
#include "engine/content/resources.h"
#include "engine/render/sprite_atlas.h"
#include "framework/core/game_flags.h"
#include "ui/forms/form_names.h"
#include "ui/ui_world.h"
#include "screens/screen_components.h"

namespace plume {
namespace {

/// A main menu that is only there to be opened.
constexpr const char* kMainMenu = R"({
    "layer": 5,
    "components": { "Canvas": {}, "CanvasScaler": {}, "CUIForm": {} }
})";

/// The form manager with the game's screens, and no host to tell of them.
class LoadingWorld : public UiWorld {
public:
    // The default screen of 750 by 1334 serves the tests that do not look at the layout. The
    // screen components must be registered before a form is opened, since templates name them by
    // string, as in "LoadingCtrl". The flag set here is static, so it outlives this world.
    explicit LoadingWorld(IVec2 screen = {750, 1334}) : UiWorld(screen) {
        GameFlags::VantorBuild = true;
        RegisterScreenComponents(ComponentRegistry::Instance());
    }

    // Opens the form and then looks it up by its path, so the tests learn of a failed opening
    // through a null pointer. They check it before they use the screen.
    LoadingCtrl* Open() {
        Forms().OpenForm(UIFormName::Canvas_Loading, false, true, false);
        return Forms().GetForm<LoadingCtrl>(UIFormName::Canvas_Loading);
    }

    // Counts forms where a lookup would return just one, so a main menu opened twice shows up as
    // 2. Empty entries and forms already closed are skipped, which lets a closed loading screen
    // count as 0.
    int OpenCount(std::string_view path) const {
        const std::vector<Ref<CUIForm>>& forms = Forms().GetForms();
        return static_cast<int>(std::count_if(forms.begin(), forms.end(), [&](const auto& form) {
            return form && form->GetFormPath() == path && !form->IsClosed();
        }));
    }
};

/// Runs frames until the loading screen has closed; answers how many, and where its bar was at
/// each.
int FramesUntilClosed(LoadingWorld& world, LoadingCtrl& screen, std::vector<float>& bar) {
    // The strip is held through its own Ref from before the first frame. The loop reads it after
    // each frame, including the one in which the form closes, when the screen itself may no longer
    // be used.
    const Ref<Node> strip = screen.Pross;
    int frames = 0;
    // The limit of 1000 frames ends the loop if the screen stays open. The count returned is then
    // 1000, far from the 300 or 120 that the callers expect, so the test fails and does not hang.
    while (world.Forms().GetForm(UIFormName::Canvas_Loading) && frames < 1000) {
        world.Frame();
        ++frames;
        if (strip) bar.push_back(strip->AnchoredPosition().x);
    }
    return frames;
}

// The main menu's template is put in place before the screen opens, because the end of the bar
// opens that form by its path. Without it nothing would open, as the next test shows.
TEST(LoadingScreen, FillsItsBarInFiveSecondsThenOpensTheMainMenuOnce) {
    LoadingWorld world;
    UiWorld::Template(std::string(UIFormName::Canvas_Main), kMainMenu);
    LoadingCtrl* screen = world.Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->moveTime, 5);
    EXPECT_EQ(screen->Pross->AnchoredPosition(), Vec2(0, 0));

    std::vector<float> bar;
    const int frames = FramesUntilClosed(world, *screen, bar);
    EXPECT_NEAR(frames, 300, 2) << "five seconds at sixty frames a second";
    ASSERT_FALSE(bar.empty());
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end())) << "the bar never goes back";
    // An order check alone would pass a bar that stands still and then jumps. The middle sample
    // must therefore lie strictly between the start and the full travel.
    EXPECT_GT(bar[bar.size() / 2], 0);
    EXPECT_LT(bar[bar.size() / 2], LoadingCtrl::kBarTravel);
    EXPECT_EQ(bar.back(), LoadingCtrl::kBarTravel) << "and stands full as the screen closes";
    EXPECT_EQ(world.OpenCount(UIFormName::Canvas_Main), 1);

    // Two more seconds at sixty frames a second, so that a late second opening of the menu would
    // be counted.
    world.Frames(120);
    EXPECT_EQ(world.OpenCount(UIFormName::Canvas_Main), 1);
    EXPECT_EQ(world.OpenCount(UIFormName::Canvas_Loading), 0);
}

// The template sets moveTime to 2, so the screen should close after about 2 * 60 = 120 frames
// instead of 300. That shows the time is read from the template and not fixed in the code.
TEST(LoadingScreen, TakesItsTimeFromItsTemplate) {
    LoadingWorld world;
    UiWorld::Template(std::string(UIFormName::Canvas_Loading), R"({
        "layer": 5,
        "components": { "Canvas": {}, "CanvasScaler": {}, "CUIForm": {},
                        "LoadingCtrl": { "moveTime": 2 } },
        "children": [ { "name": "Bg", "children": [ { "name": "ProssBg", "children": [
            { "name": "ProssMask", "size": [491, 40],
              "children": [ { "name": "Pross", "size": [531, 40] } ] },
            { "name": "Text", "components": { "Label": {} } } ] } ] } ]
    })");
    LoadingCtrl* screen = world.Open();
    ASSERT_NE(screen, nullptr);
    std::vector<float> bar;
    EXPECT_NEAR(FramesUntilClosed(world, *screen, bar), 120, 2);
    EXPECT_EQ(world.OpenCount(UIFormName::Canvas_Main), 0) << "no main menu here: nothing opens";
}

// Compares the atlases in memory after an opening with the list that is read ahead. The match
// works both ways: an atlas that the screen loads on its own fails the test, and so does a listed
// one that is not loaded.
TEST(LoadingScreen, ShowsOnlyPicturesThatTheStartReadsAhead) {
    LoadingWorld world;
    LoadingCtrl::Preload();
    ASSERT_NE(world.Open(), nullptr);
    world.Frame();
    std::vector<std::string> loaded;
    for (const Resource* resource : Resources::All()) {
        if (resource->TypeName() == SpriteAtlas::kTypeName) loaded.push_back(resource->Name());
    }
    std::vector<std::string> preloaded;
    for (const std::string_view atlas : LoadingCtrl::kAtlases) {
        // Keeps what follows the last slash, so "a/b" becomes "b", the form in which a resource
        // gives its name. With no slash, rfind returns npos, adding 1 wraps to 0 and the whole
        // name is kept.
        preloaded.emplace_back(atlas.substr(atlas.rfind('/') + 1));
    }
    EXPECT_THAT(loaded, testing::UnorderedElementsAreArray(preloaded));
}

/// Whether the first rectangle lies wholly inside the second, to within a pixel.
bool Inside(const Rect& inner, const Rect& outer) {
    // Scaling a layout to a screen can leave edges a fraction off. An edge at -0.4 still counts as
    // inside a screen that starts at 0, while one at -1.5 does not.
    constexpr float kSlack = 1;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.Max().x <= outer.Max().x + kSlack && inner.Max().y <= outer.Max().y + kSlack;
}

class LoadingLayout : public testing::TestWithParam<IVec2> {};

TEST_P(LoadingLayout, ShowsEverythingWholeAndApartOnTheScreen) {
    const IVec2 size = GetParam();
    LoadingWorld world(size);
    LoadingCtrl* screen = world.Open();
    ASSERT_NE(screen, nullptr);
    world.Frame();
    const Node& root = screen->GetNode();
    // Finds a piece by its path under the form's root and returns its rectangle in the same space
    // as `whole`, where y grows downwards.
    const auto rect = [&](std::string_view path) {
        return world.Forms().GetRect(*root.Require(path));
    };
    const Rect whole{{0, 0}, Vec2(size)};

    // The arguments are swapped on purpose: here the screen must lie inside the backdrop, while
    // the other pieces must lie inside the screen.
    EXPECT_TRUE(Inside(whole, rect("Bg/Backdrop"))) << "the backdrop covers the screen";
    std::vector<std::string> shown{"Bg/Logo", "Bg/ProssBg", "Bg/ProssBg/Star"};
    // The treasure's pieces are taken from the node's children and not from a list, so a piece
    // added to the layout is checked without a change here.
    for (const Ref<Node>& piece : root.Require("Bg/Treasure")->Children()) {
        shown.push_back("Bg/Treasure/" + piece->Name());
    }
    for (const std::string& path : shown) {
        const Rect piece = rect(path);
        EXPECT_TRUE(Inside(piece, whole))
            << path << " at "
            << fmt::format("{} {} {} {}", piece.min.x, piece.min.y, piece.size.x, piece.size.y);
    }
    // From the top: the logo, the treasure, the bar.
    EXPECT_LE(rect("Bg/Logo").Max().y, rect("Bg/Treasure/Gift").min.y);
    EXPECT_LE(rect("Bg/Treasure/CoinChest").Max().y, rect("Bg/ProssBg").min.y);
    EXPECT_LE(rect("Bg/Treasure/Coin").Max().y, rect("Bg/ProssBg").min.y);
}

INSTANTIATE_TEST_SUITE_P(Screens, LoadingLayout,
                         testing::Values(IVec2(720, 1280), IVec2(750, 1334), IVec2(1080, 2400),
                                         IVec2(1536, 2048)),
                         [](const testing::TestParamInfo<IVec2>& info) {
                             // Names each case by its size, such as 720x1280. Test names may hold
                             // letters, digits and underscores, so the sizes are joined by an "x"
                             // and not by a space or a sign.
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
}  // namespace plume
