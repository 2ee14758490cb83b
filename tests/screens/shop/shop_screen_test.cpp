// The shop with the desktop host's store: every product bought and granted once, its coins owed
// until they land, whether the shop stays open, closes or the app is killed meanwhile.

#include "screens/shop/shop_screen.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "engine/storage/preferences.h"
#include "framework/events/key_name.h"
#include "ui/forms/form_names.h"
#include "screens/shop/day_of_year.h"
#include "shop_world.h"

namespace plume {
namespace {

/// Long enough for the store to answer and for ten icons to land.
constexpr double kGrantAndFlight = DesktopHost::kAnswerDelaySeconds + 2.5;

// Holds a shop opened over a fresh ShopWorld, and tells apart three places where a purchase shows:
// boosters in the player data, coins in OwedRewards, and the number on the screen's counter. A
// bought product's coins go first into the debt and reach GameGold() when their icons land, so
// each check depends on how long the world has run. Open() has to come before Counter() or any use
// of `shop`, which is null until then. Closing the shop or killing the world does not clear that
// pointer, and the tests leave it alone afterwards.
class ShopTest : public ::testing::Test {
protected:
    ShopUiFormCtrl* Open() {
        shop = world.Open<ShopUiFormCtrl>(UIFormName::Canvas_Shop);
        world.Frame();
        return shop;
    }
    // Reads the label and not the stored balance, so a test can see the two differ while coins are
    // in the air.
    std::string Counter() const {
        return shop->GetNode().Require<Label>("Bg/Top/GoldeBg/Text")->Text();
    }
    // Folds four counts into one number: `each` if all four equal it, otherwise -1, which no
    // caller expects. With `each` = 6 and one booster at 5 the result is -1, so the comparison
    // fails.
    int Boosters(int each) {
        PlayerDataManger& data = world.Data();
        return data.TipsNumber() == each && data.RevokeNumber() == each &&
                       data.FreezeNumber() == each && data.OutOfOrderNumber() == each
                   ? each
                   : -1;
    }

    test::ShopWorld world;
    ShopUiFormCtrl* shop = nullptr;
};

// Skus and Coins share their index: 3 pairs the id at Skus[3] with 150 coins. Index 2 is the
// exception, since its product removes advertisements and pays no coins; the 10 in that place is
// what the free item pays.
TEST(ShopTable, FollowsTheProductsAndPaysTheFreeItemsCoinsInTheRemovalsPlace) {
    EXPECT_EQ(ShopUiFormCtrl::Skus[1], "com.iap.plume.masterbundle");
    EXPECT_EQ(ShopUiFormCtrl::Skus[3], "com.iap.plume.coin.hundradfifty");
    EXPECT_EQ(ShopUiFormCtrl::Coins,
              (std::array<int, 9>{100, 500, 10, 150, 500, 1000, 2000, 4000, 8000}));
}

// One shop serves all eight purchases, so the totals run on from case to case, up to 16250 coins
// and 6 of each booster. Index 2 is left out because it grants no coins to wait for.
TEST_F(ShopTest, EachProductIsLaunchedWithItsStatisticAndGrantedOnceAsItsCoinsLand) {
    // `remark` is the third argument of the statistic, and null skips that check. `boosters` is
    // how many of each of the four kinds the product adds.
    struct Case {
        int index;
        const char* statistic;
        const char* remark;
        int boosters;
    };
    const Case cases[] = {
        {0, "click_iap_shop_special", nullptr, 1}, {1, "click_iap_shop_master", nullptr, 5},
        {3, "click_iap_shop_coin", "150", 0},      {4, "click_iap_shop_coin", "500", 0},
        {5, "click_iap_shop_coin", "1000", 0},     {6, "click_iap_shop_coin", "2000", 0},
        {7, "click_iap_shop_coin", "4000", 0},     {8, "click_iap_shop_coin", "8000", 0},
    };
    Open();
    int coins = 0;
    int boosters = 0;
    for (const Case& buy : cases) {
        SCOPED_TRACE(ShopUiFormCtrl::Skus[static_cast<std::size_t>(buy.index)]);
        // Empties the host's record, so that the two calls counted below come from this click
        // alone.
        world.Host().TakeCalls();
        shop->OnBtnClick(buy.index);
        std::vector<HostCall> calls = world.Host().TakeCalls();
        // Has to stop the test on failure, because the next lines index both calls.
        ASSERT_EQ(calls.size(), 2U);
        EXPECT_EQ(calls[0].method, "statEvent");
        EXPECT_EQ(std::get<std::string>(calls[0].arguments[0]), buy.statistic);
        if (buy.remark) {
            EXPECT_EQ(std::get<std::string>(calls[0].arguments[2]), buy.remark);
        }
        EXPECT_EQ(calls[1].method, "launchBillingFlow");
        EXPECT_EQ(std::get<std::string>(calls[1].arguments[0]),
                  ShopUiFormCtrl::Skus[static_cast<std::size_t>(buy.index)]);

        // The extra 0.05 s is about three frames: the store has answered, but no coin has landed
        // yet.
        world.Run(DesktopHost::kAnswerDelaySeconds + 0.05);
        const int bought = ShopUiFormCtrl::Coins[static_cast<std::size_t>(buy.index)];
        boosters += buy.boosters;
        EXPECT_EQ(Boosters(boosters), boosters) << "boosters are paid at once";
        EXPECT_EQ(world.Data().GameGold(), coins) << "coins wait for their icons";
        // Equals this product's coins alone, because the previous case ended with its debt paid.
        EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), bought);
        EXPECT_TRUE(shop->goldeFlying);
        world.Run(2.5);
        coins += bought;
        EXPECT_EQ(world.Data().GameGold(), coins);
        EXPECT_EQ(Counter(), std::to_string(coins));
        EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 0);
        // The flag must be down before the next case, since a click during a flight is dropped.
        EXPECT_FALSE(shop->goldeFlying);
    }
}

TEST_F(ShopTest, TheCounterCountsUpAsTheIconsLandAndTapsWaitForTheFlight) {
    Open();
    // Taps the list's own button, which also proves that the child at position 3 is wired to
    // product 3, the 150 coins.
    world.Tap(shop->GetNode().Require(ShopUiFormCtrl::kListPath)->Child(3), "BuyBtn");
    ASSERT_EQ(world.Calls("launchBillingFlow").size(), 1U);
    world.Run(DesktopHost::kAnswerDelaySeconds + 0.05);
    EXPECT_EQ(Counter(), "0");

    world.Run(1.5);
    // The label rises with each landing while the stored balance waits for the end of the flight,
    // so halfway the counter lies between 0 and 150 and GameGold() is still 0.
    const int midway = std::stoi(Counter());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 150);
    EXPECT_EQ(world.Data().GameGold(), 0);
    // Calls the handler directly, so the refusal comes from the shop itself and not from something
    // that covers the button.
    shop->OnBtnClick(4);
    EXPECT_TRUE(world.Calls("launchBillingFlow").empty()) << "a tap during a flight is dropped";

    world.Run(1);
    EXPECT_EQ(Counter(), "150");
    EXPECT_EQ(world.Data().GameGold(), 150);
}

TEST_F(ShopTest, TwoGrantsInARowFlyTwiceAndTheRemovalOfAdvertisementsPaysNoCoins) {
    Open();
    // Holding the answers keeps any flight from starting, so the second click is accepted; both
    // purchases then arrive together and owe 150 + 1000 coins.
    world.Host().SetBilling(BillingAnswer::Hold);
    shop->OnBtnClick(3);
    shop->OnBtnClick(5);
    world.Host().DeliverHeld();
    world.Frames(2);
    EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 1150);
    world.Run(2.5);
    EXPECT_EQ(world.Data().GameGold(), 1150);
    EXPECT_EQ(Counter(), "1150");

    // Dispatches the store's event without a click. This product sets the flag and starts no
    // flight, although Coins[2] is 10.
    EventDispatcher::Dispatch(KeyName::GetBillingCallback, std::string(ShopUiFormCtrl::Skus[2]));
    EXPECT_TRUE(world.Data().IsRemoveAdsUser);
    EXPECT_FALSE(shop->goldeFlying);
    // An id outside the table must change nothing, so the balance is still 1150 after the time of
    // a whole flight.
    EventDispatcher::Dispatch(KeyName::GetBillingCallback, std::string("com.example.other"));
    world.Run(2.5);
    EXPECT_EQ(world.Data().GameGold(), 1150);
}

TEST_F(ShopTest, ClosingBeforeTheCoinsLandPaysThemOnceAndRunsTheCloseActionOnce) {
    Open();
    int closed = 0;
    // The action checks the balance from inside, which pins the order: the debt is paid first,
    // then the close action runs.
    shop->OnCloseCallback({kNoOwner, [&] {
                               ++closed;
                               EXPECT_EQ(world.Data().GameGold(), 4000) << "paid before";
                           }});
    shop->OnBtnClick(7);
    world.Run(DesktopHost::kAnswerDelaySeconds + 0.5);
    world.Tap(shop->GetNode(), ShopUiFormCtrl::kClosePath);
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_Shop));
    // Runs past the time when the icons would have landed, so a second payment or a second close
    // action would show.
    world.Run(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(world.Data().GameGold(), 4000);
    EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 0);

    // With the shop closed, nobody shows a purchase: it is paid at once, and once.
    EventDispatcher::Dispatch(KeyName::GetBillingCallback, std::string(ShopUiFormCtrl::Skus[3]));
    // No frame runs between the event and this check, so the 150 coins are paid within the
    // dispatch.
    EXPECT_EQ(world.Data().GameGold(), 4150);
}

TEST_F(ShopTest, AKillBeforeTheCoinsLandLeavesThemOwedForTheNextStart) {
    Open();
    shop->OnBtnClick(8);
    world.Run(DesktopHost::kAnswerDelaySeconds + 0.5);
    // This product brings coins alone, so nothing but the debt is at stake in the kill.
    EXPECT_EQ(Boosters(0), 0);
    world.Kill();
    EXPECT_EQ(world.Data().GameGold(), 0);
    EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 8000) << "on the disk";
    // What the loading state does at every start.
    world.Owed().PayAll();
    // The second call finds no debt left: the balance stays at 8000 and does not become 16000.
    world.Owed().PayAll();
    EXPECT_EQ(world.Data().GameGold(), 8000);
}

TEST_F(ShopTest, TheFreeItemFliesTheCoinsOfAnAdvertisement) {
    // With today already stored, opening the shop does not count as the start of a new day.
    Prefs::SetInt(VideoItemView::kLastDayKey, TodayOfYear());
    Open();
    std::string buy(ShopUiFormCtrl::kFreePath);
    buy += "/BuyBtn";
    world.Tap(shop->GetNode(), buy);
    EXPECT_TRUE(world.Calls("launchBillingFlow").empty());
    // The coins are owed when the advertisement ends, but the flight starts after the button's own
    // delay, so both waits are needed before `goldeFlying` can be true.
    world.Run(DesktopHost::kAnswerDelaySeconds + VideoItemView::kRewardDelaySeconds + 0.1);
    EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 10);
    EXPECT_TRUE(shop->goldeFlying);
    world.Run(2.5);
    EXPECT_EQ(world.Data().GameGold(), 10);
    EXPECT_EQ(Counter(), "10");
    EXPECT_EQ(Prefs::GetInt(KeyName::Shop_Watch_All_Number), 1);
}

}  // namespace
}  // namespace plume
