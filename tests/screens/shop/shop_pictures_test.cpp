// Every screen of the shop on the phones and the tablet that it must suit, in languages of long
// words and of other scripts: each panel, button and counter lies whole on the screen. With
// `PLUME_PICTURES` set, each is also drawn there as "shop_<screen>_<size>_<language>.png" for a
// person to look at.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/render/graphics_context.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "ui/forms/form_names.h"
#include "screens/shop/booster_purchase.h"
#include "screens/shop/gift_reward.h"
#include "shop_world.h"

namespace plume {
namespace {

// Describes one shop screen for a test that opens each in turn and measures whether its listed
// parts lie inside the display. The list gives the form's path, the nodes to measure and optional
// steps around the opening, for screens that need data or a type first. The test runs once for
// each pair of display size and language, and draws pictures only when a folder is set and an
// offscreen context can be opened.
struct Screen {
    const char* name;
    std::string_view path;
    /// What must lie whole on the screen.
    std::vector<const char*> parts;
    /// What the screen's opener does before and after opening it.
    std::function<void()> before;
    std::function<void(CUIForm&)> after;
};

// The gift screen's step keeps a reference to the argument and stores its address in the player's
// data, so the gift must outlive the returned list and that screen.
std::vector<Screen> Screens(RewardConfigDTO& gift) {
    return {
        {"shop",
         UIFormName::Canvas_Shop,
         {"Bg", "Bg/Top/Ribbon", "Bg/Top/GoldeBg", "Bg/Top/Close", "Bg/Content"}},
        {"boosters",
         UIFormName::Canvas_ItemBuy,
         {"Bg", "Bg/TitleBg", "Bg/GoldBg", "Bg/Freeze", "Bg/Desc", "Bg/OkBtn", "Bg/ADSBtn",
          "Bg/Close"},
         nullptr,
         [](CUIForm& form) {
             // This form needs a booster type before it shows an offer. Freeze matches the picture
             // named in the parts above, and no close action is needed here.
             form.GetNode().GetComponent<ItemBuyCtrl>()->Show(
                 static_cast<int>(UnlockType::UnlockFreeze), nullptr);
         }},
        {"offer1", UIFormName::Canvas_SpecialOffer1, {"Bg", "Bg/Title", "Bg/BuyBtn", "Bg/Close"}},
        {"offer2", UIFormName::Canvas_SpecialOffer2, {"Bg", "Bg/Title", "Bg/BuyBtn", "Bg/Close"}},
        {"lives",
         UIFormName::Canvas_MoreLives,
         {"Bg", "Bg/Ribbon", "Bg/Live", "Bg/AddOneBtn", "Bg/AddFiveBtn", "Bg/Close"}},
        {"shuffle",
         UIFormName::Canvas_RearrangeItem,
         {"Bg", "Bg/Ribbon", "Bg/Desc", "Bg/OkBtn", "Bg/CloseBtn"}},
        {"coins",
         UIFormName::Canvas_CashOut,
         {"GoldeBg", "Bg", "Bg/Ribbon", "Bg/BuyBtn", "Bg/ADSBtn", "Bg/Close"}},
        {"gift",
         UIFormName::Canvas_GifReward,
         {"Root", "Root/Ribbon", "Root/ItemAll/Item1", "Root/ItemAll/Item5", "Root/ClaimBtn"},
         [&gift] { PlayerDataManger::Instance().Level_Star_RewardConfigDTO = &gift; }},
    };
}

bool Inside(const Rect& inner, const Rect& outer) {
    // Allows one unit for rounding on each side: on a display 720 wide, a right edge at 720.5
    // passes and one at 721.5 fails.
    constexpr float kSlack = 1;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.Max().x <= outer.Max().x + kSlack && inner.Max().y <= outer.Max().y + kSlack;
}

using Place = std::tuple<IVec2, const char*>;

class ShopPictures : public testing::TestWithParam<Place> {};

TEST_P(ShopPictures, ShowEveryScreenWholeOnTheScreen) {
    const auto [size, language] = GetParam();
    test::ShopWorld world(size, {std::string("host.lang=") + language});
    const char* folder = std::getenv("PLUME_PICTURES");
    if (folder) {
        try {
            // Without a usable graphics context the pictures are given up, but the layout is still
            // checked.
            Renderer::Instance().Attach(OpenOffscreenContext());
        } catch (const std::exception& error) {
            folder = nullptr;
        }
    }
    // A four-digit balance, so that the coin counters are measured with a fairly wide number.
    world.Data().GameGold(1250);
    world.Data().Strength(2);
    // Lives outside the loop because the gift screen reads it through a pointer. All five amounts
    // are above zero, so that each item has something to show.
    RewardConfigDTO gift;
    gift.tipsCoin = 2;
    gift.retractCoin = 1;
    gift.freezeCoin = 1;
    gift.orderCoin = 3;
    gift.goldCoin = 150;
    const Rect whole{{0, 0}, Vec2(size)};
    for (const Screen& screen : Screens(gift)) {
        SCOPED_TRACE(screen.name);
        // Runs before the form is opened, so that the gift is already in the player's data when
        // its screen is built.
        if (screen.before) screen.before();
        CUIForm* form = world.Forms().OpenForm(screen.path, false, true, false);
        ASSERT_NE(form, nullptr);
        if (screen.after) screen.after(*form);
        // Gives the opening half a second to settle before anything is measured.
        world.Run(0.5);
        for (const char* part : screen.parts) {
            // Measures the part as it is laid out for this size and language; a failure names the
            // part and its position and size.
            const Rect rect = world.Forms().GetRect(*form->GetNode().Require(part));
            EXPECT_TRUE(Inside(rect, whole))
                << part << " at "
                << fmt::format("{} {} {} {}", rect.min.x, rect.min.y, rect.size.x, rect.size.y);
        }
        if (folder) {
            WritePng(std::filesystem::path(folder) /
                         fmt::format("shop_{}_{}x{}_{}.png", screen.name, size.x, size.y, language),
                     Renderer::Instance().DrawScreen());
        }
        // Closes each screen before the next one opens, so that they are measured and drawn one at
        // a time.
        world.Forms().CloseForm(screen.path);
        world.Frames(2);
    }
}

// Three sizes by five languages make 15 runs, each going through all eight screens.
INSTANTIATE_TEST_SUITE_P(Screens, ShopPictures,
                         testing::Combine(testing::Values(IVec2(720, 1280), IVec2(1080, 2400),
                                                          IVec2(1536, 2048)),
                                          testing::Values("en", "de", "zh", "th", "ar")),
                         [](const testing::TestParamInfo<Place>& info) {
                             // Builds names such as "720x1280_en". GoogleTest needs them unique
                             // and made of letters, digits and underscores, so an "x" joins the
                             // two numbers.
                             const IVec2 size = std::get<0>(info.param);
                             return fmt::format("{}x{}_{}", size.x, size.y,
                                                std::get<1>(info.param));
                         });

}  // namespace
}  // namespace plume
