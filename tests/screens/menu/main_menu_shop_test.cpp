// The shop page of the main menu: each product bought there is granted once, its boosters at
// once and its coins as they land; the free advertisement's coins; and purchases that arrive
// while the more-lives popup is open, during a coin flight, or just before a kill.

#include <string>

#include <gtest/gtest.h>

#include "gameplay/player/purchase_grants.h"
#include "menu_world.h"

namespace plume {
namespace {

using test::MenuWorld;

/// Entry `index` of the list, scrolled into the middle of the view.
Node& Entry(int index) {
    // Moves the content by the distance between the middle of the entry and the middle of the
    // view. Rectangles count y downwards and anchored positions upwards: an entry centred at 900
    // in a view centred at 600 gives 300, and raising the content by 300 brings the entry to the
    // middle, where a tap can reach it.
    Node& content = MenuWorld::Of("Bg/Shop/Content/Viewport/Content");
    Node& entry = content.Child(index);
    const Rect view = MenuWorld::Forms().GetRect(MenuWorld::Of("Bg/Shop/Content/Viewport"));
    const Rect rect = MenuWorld::Forms().GetRect(entry);
    const float below = (rect.min.y + rect.size.y / 2) - (view.min.y + view.size.y / 2);
    content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, below));
    return entry;
}

// A product's booster number holds for each of the four kinds, which is why the tests expect four
// times that number here.
int Boosters(MenuWorld& world) {
    PlayerDataManger& data = world.Data();
    return data.TipsNumber() + data.RevokeNumber() + data.FreezeNumber() + data.OutOfOrderNumber();
}

/// The menu on its shop page.
void OpenShopPage(MenuWorld& world) {
    world.OpenMenu();
    world.Tap(MenuWorld::Of("Tab/Bottom/Shop"));
    // Gives the page time to finish its move, so that a tap on an entry finds it in place.
    world.Run(0.4);
}

TEST(MainMenuShop, EachProductOfThePageIsGrantedOnceItsCoinsAsTheyLand) {
    // Entry 2 is left out because it is the free item, which the next test covers. An entry's
    // place in the list is also its index in kProducts.
    for (const int index : {0, 1, 3, 4, 5, 6, 7, 8}) {
        const Product& product = kProducts[static_cast<std::size_t>(index)];
        SCOPED_TRACE(product.sku);
        MenuWorld world;
        OpenShopPage(world);
        // Takes the calls made so far out of the way, so that the single launch expected below is
        // the one made by the tap.
        world.Calls("");
        world.Tap(Entry(index));
        const std::vector<HostCall> launched = world.Calls("launchBillingFlow");
        ASSERT_EQ(launched.size(), 1U);
        EXPECT_EQ(std::get<std::string>(launched[0].arguments[0]), product.sku);
        // Just past the host's answer and well before the coins land. The checks that follow need
        // this moment, with the boosters granted and the coins recorded as owed.
        world.Run(DesktopHost::kAnswerDelaySeconds + 0.1);

        EXPECT_EQ(Boosters(world), 4 * product.boosters) << "the boosters at once";
        EXPECT_EQ(world.Data().GameGold(), 0) << "the coins are still flying";
        EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), product.coins);
        EXPECT_TRUE(MenuWorld::Menu()->GoldeFlying());
        world.Run(2.2);
        EXPECT_EQ(world.Data().GameGold(), product.coins);
        // Checked a second time because the landing must pay the coins alone and not grant the
        // boosters again.
        EXPECT_EQ(Boosters(world), 4 * product.boosters);
        EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 0);
    }
}

TEST(MainMenuShop, TheFreeItemPaysTenCoinsAfterItsAdvertisementAndBuysNothing) {
    MenuWorld world;
    OpenShopPage(world);
    world.Calls("");
    world.Tap(Entry(2));
    EXPECT_TRUE(world.Calls("launchBillingFlow").empty());
    // The item goes through an advertisement and not through billing, so the wait covers the
    // host's answer and leaves the coins in the air.
    world.Run(DesktopHost::kAnswerDelaySeconds + 0.4);
    EXPECT_TRUE(MenuWorld::Menu()->GoldeFlying()) << "ten coins fly";
    EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 10);
    world.Run(2.2);
    EXPECT_EQ(world.Data().GameGold(), 10);
}

// While the flag is set, the menu leaves a purchase alone and starts no flight. The coins must
// then go straight into the balance, or nobody would pay them.
TEST(MainMenuShop, APurchaseOverTheMoreLivesPopupIsPaidOnceByTheGrantsNotLost) {
    MenuWorld world;
    OpenShopPage(world);
    world.Data().MoreLivesOpen = true;
    world.Buy(kProducts[1].sku);
    EXPECT_FALSE(MenuWorld::Menu()->GoldeFlying()) << "the page shows nothing of it";
    EXPECT_EQ(world.Data().GameGold(), kProducts[1].coins) << "but nothing is lost";
    EXPECT_EQ(Boosters(world), 4 * kProducts[1].boosters);
    world.Data().MoreLivesOpen = false;
    // With the flag cleared, the menu gets longer than a flight takes, which would bring out a
    // late second payment.
    world.Run(2.5);
    EXPECT_EQ(world.Data().GameGold(), kProducts[1].coins);
    EXPECT_EQ(Boosters(world), 4 * kProducts[1].boosters);
}

// A flight is started by hand, so the refusal depends on the flying coins alone and not on an
// earlier purchase.
TEST(MainMenuShop, AnEntryTappedWhileCoinsFlyBuysNothing) {
    MenuWorld world;
    OpenShopPage(world);
    MenuWorld::Menu()->AddGoldAnimShow(50);
    world.Calls("");
    world.Tap(Entry(3));
    EXPECT_TRUE(world.Calls("launchBillingFlow").empty());
}

TEST(MainMenuShop, CoinsOfAPurchaseSurviveAKillBeforeTheyLand) {
    MenuWorld world;
    OpenShopPage(world);
    world.Buy(kProducts[8].sku);
    ASSERT_TRUE(MenuWorld::Menu()->GoldeFlying());
    // The kill comes while the coins are owed but not landed, and the restart pays them. The menu
    // is then opened and run past the length of a flight, to show that the debt was cleared and is
    // not flown in again.
    world.KillAndRestart();
    EXPECT_EQ(world.Data().GameGold(), kProducts[8].coins);
    world.OpenMenu();
    world.Run(2.5);
    EXPECT_EQ(world.Data().GameGold(), kProducts[8].coins) << "paid once";
}

}  // namespace
}  // namespace plume
