// Each product bought from each place that sells it, by taps through the whole game, is granted
// exactly once: the boosters at once, the coins when their flight lands.

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "played_game.h"

namespace plume {
namespace {

constexpr std::string_view kShop = "UIForm/Canvas_Shop";
constexpr std::string_view kItemBuy = "UIForm/Canvas_ItemBuy";
constexpr std::string_view kMoreLives = "UIForm/Canvas_MoreLives";
constexpr std::string_view kOffer = "UIForm/Canvas_SpeChristsOffer";

/// Long enough for the host's answer to a purchase, and then for the coin flight, in ms.
constexpr int kGrant = 800;
constexpr int kFlight = 3200;

/// The four booster counts, hint first.
std::array<int, 4> Boosters(PlayedGame& game) {
    return {game.Pref("TipsNumber"), game.Pref("RevokeNumber"), game.Pref("FreezeNumber"),
            game.Pref("OutOfOrderNumber")};
}

/// What the player has: coins and the four booster counts.
struct Holding {
    int coins;
    std::array<int, 4> boosters;
};

/// Buys by the tap, and sees the boosters paid as the host grants the purchase and the coins
/// only when their flight has landed.
void Buy(PlayedGame& game, const std::string& tap, const Holding& before, const Holding& after) {
    game.Ask(tap);
    game.Ask(fmt::format("wait {}", kGrant));
    EXPECT_EQ(Boosters(game), after.boosters) << tap << ": the boosters at once";
    EXPECT_EQ(game.Pref("GoldNumber"), before.coins) << tap << ": the coins still fly";
    game.Ask(fmt::format("wait {}", kFlight));
    EXPECT_EQ(game.Pref("GoldNumber"), after.coins) << tap;
    EXPECT_EQ(Boosters(game), after.boosters) << tap;
}

/// The tap on the button of row `row` of the shop.
std::string ShopRow(int row) {
    return fmt::format("tap {} Bg/Content/Viewport/Content/#{}/BuyBtn", kShop, row);
}

/// The tap on entry `entry` of the menu's shop page.
std::string PageEntry(int entry) {
    return fmt::format("tap {} Bg/Shop/Content/Viewport/Content/#{}", PlayedGame::kMenu, entry);
}

TEST(PurchaseStory, TheBoosterPopupAndTheShopOverItGrantOnce) {
    const std::string levels = HostLevels(20, 10, "default", 300);
    PlayedGame game({"--pref", "gameLevel=20", "--set", levels.c_str(), "--pref", "GoldNumber=500",
                     "--pref", "TipsBtnLock=1", "--pref", "RetractBtnLock=1", "--pref",
                     "FreezeBtnLock=1", "--pref", "OutOfOrderBtnLock=1"});
    game.StartLevel();
    // With 500 coins the popup sells three hints itself.
    game.PressBooster("Hint");
    game.Ask(fmt::format("until {} 2000", kItemBuy));
    game.Ask("wait 500");
    game.Ask(fmt::format("tap {} Bg/OkBtn", kItemBuy));
    game.Ask("wait 1500");
    EXPECT_FALSE(game.IsOpen(kItemBuy));
    EXPECT_EQ(game.Pref("GoldNumber"), 0);
    EXPECT_EQ(Boosters(game), (std::array{3, 0, 0, 0}));

    // With none left, its button opens the shop instead.
    game.PressBooster("Return");
    game.Ask(fmt::format("until {} 2000", kItemBuy));
    game.Ask("wait 500");
    game.Ask(fmt::format("tap {} Bg/OkBtn", kItemBuy));
    game.Ask(fmt::format("until {} 2000", kShop));
    game.Ask("wait 500");
    Buy(game, ShopRow(3), {0, {3, 0, 0, 0}}, {150, {3, 0, 0, 0}});
    Buy(game, ShopRow(1), {150, {3, 0, 0, 0}}, {650, {8, 5, 5, 5}});

    game.Ask(fmt::format("tap {} Bg/Top/Close", kShop));
    game.Ask("wait 3000");
    EXPECT_TRUE(game.IsOpen(PlayedGame::kLevel));
    EXPECT_EQ(game.Pref("GoldNumber"), 650) << "nothing is paid twice";
    EXPECT_EQ(Boosters(game), (std::array{8, 5, 5, 5}));
}

TEST(PurchaseStory, TheMenuShopPageAndTheOfferGrantOnce) {
    PlayedGame game;
    game.Ask(fmt::format("until {}", PlayedGame::kMenu));
    game.Ask("wait 1500");
    game.Ask(fmt::format("tap {} Tab/Bottom/Shop", PlayedGame::kMenu));
    game.Ask("wait 800");
    Buy(game, PageEntry(4), {0, {0, 0, 0, 0}}, {500, {0, 0, 0, 0}});
    Buy(game, PageEntry(1), {500, {0, 0, 0, 0}}, {1000, {5, 5, 5, 5}});

    // Home again; the gift opens the special offer, which the menu pays.
    game.Ask(fmt::format("tap {} Tab/Bottom/Home", PlayedGame::kMenu));
    game.Ask("wait 800");
    game.Ask(fmt::format("tap {} Bg/Home/Gift1", PlayedGame::kMenu));
    game.Ask(fmt::format("until {} 2000", kOffer));
    game.Ask("wait 500");
    Buy(game, fmt::format("tap {} Bg/BuyBtn", kOffer), {1000, {5, 5, 5, 5}}, {1100, {6, 6, 6, 6}});
    EXPECT_FALSE(game.IsOpen(kOffer)) << "the grant closed the offer";
    game.Ask("wait 3000");
    EXPECT_EQ(game.Pref("GoldNumber"), 1100) << "once";
}

TEST(PurchaseStory, TheShopOverTheMoreLivesPopupPaysForFiveLives) {
    PlayedGame game(
        {"--pref", "StrengthFirstCheck=1", "--pref", "Strength=0", "--pref", "StrengthType=0"});
    game.Ask(fmt::format("until {}", PlayedGame::kMenu));
    game.Ask("wait 1500");
    game.Ask(fmt::format("tap {} Bg/Home/PlayBtn", PlayedGame::kMenu));
    game.Ask(fmt::format("until {} 2000", kMoreLives));
    game.Ask("wait 500");
    // Five lives cost 500 coins; with none the shop opens over the popup.
    game.Ask(fmt::format("tap {} Bg/AddFiveBtn", kMoreLives));
    game.Ask(fmt::format("until {} 2000", kShop));
    game.Ask("wait 500");
    Buy(game, ShopRow(4), {0, {0, 0, 0, 0}}, {500, {0, 0, 0, 0}});
    game.Ask(fmt::format("tap {} Bg/Top/Close", kShop));
    game.Ask("wait 800");
    ASSERT_TRUE(game.IsOpen(kMoreLives));
    game.Ask(fmt::format("tap {} Bg/AddFiveBtn", kMoreLives));
    game.Ask("wait 1500");
    EXPECT_EQ(game.Pref("GoldNumber"), 0);
    EXPECT_EQ(game.Pref("Strength"), 5);
}

}  // namespace
}  // namespace plume
