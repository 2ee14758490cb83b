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

/// Long enough for the host's answer and the coin flight after it, in ms.
constexpr int kGrantAndFlight = 4000;

/// The four booster counts, hint first.
std::array<int, 4> Boosters(PlayedGame& game) {
    return {game.Pref("TipsNumber"), game.Pref("RevokeNumber"), game.Pref("FreezeNumber"),
            game.Pref("OutOfOrderNumber")};
}

/// Buys row `row` of the shop by its button and lets the grant and its coins land.
void BuyInShop(PlayedGame& game, int row) {
    game.Ask(fmt::format("tap {} Bg/Content/Viewport/Content/#{}/BuyBtn", kShop, row));
    game.Ask(fmt::format("wait {}", kGrantAndFlight));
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
    BuyInShop(game, 3);
    EXPECT_EQ(game.Pref("GoldNumber"), 150) << "the coin pack";
    EXPECT_EQ(Boosters(game), (std::array{3, 0, 0, 0}));
    BuyInShop(game, 1);
    EXPECT_EQ(game.Pref("GoldNumber"), 650) << "the bundle's coins";
    EXPECT_EQ(Boosters(game), (std::array{8, 5, 5, 5}));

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
    game.Ask(fmt::format("tap {} Bg/Shop/Content/Viewport/Content/#4", PlayedGame::kMenu));
    game.Ask(fmt::format("wait {}", kGrantAndFlight));
    EXPECT_EQ(game.Pref("GoldNumber"), 500);
    game.Ask(fmt::format("tap {} Bg/Shop/Content/Viewport/Content/#1", PlayedGame::kMenu));
    game.Ask(fmt::format("wait {}", kGrantAndFlight));
    EXPECT_EQ(game.Pref("GoldNumber"), 1000);
    EXPECT_EQ(Boosters(game), (std::array{5, 5, 5, 5}));

    // Home again; the gift opens the special offer, which the menu pays.
    game.Ask(fmt::format("tap {} Tab/Bottom/Home", PlayedGame::kMenu));
    game.Ask("wait 800");
    game.Ask(fmt::format("tap {} Bg/Home/Gift1", PlayedGame::kMenu));
    game.Ask(fmt::format("until {} 2000", kOffer));
    game.Ask("wait 500");
    game.Ask(fmt::format("tap {} Bg/BuyBtn", kOffer));
    game.Ask(fmt::format("wait {}", kGrantAndFlight));
    EXPECT_FALSE(game.IsOpen(kOffer)) << "the grant closed the offer";
    EXPECT_EQ(game.Pref("GoldNumber"), 1100);
    EXPECT_EQ(Boosters(game), (std::array{6, 6, 6, 6}));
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
    BuyInShop(game, 4);
    EXPECT_EQ(game.Pref("GoldNumber"), 500);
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
