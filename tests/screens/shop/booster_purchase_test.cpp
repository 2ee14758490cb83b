// The booster purchase popup over a level: what it offers, buying with coins, the way to the shop
// when they are short, the purchases it grants, and the special offer that its close may show.

#include "screens/shop/booster_purchase.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "engine/storage/preferences.h"
#include "framework/events/key_name.h"
#include "platform/host/ads_bridge.h"
#include "ui/forms/form_names.h"
#include "ui/text/localization_manager.h"
#include "screens/shop/day_of_year.h"
#include "screens/shop/offer_screen.h"
#include "screens/shop/shop_screen.h"
#include "shop_world.h"

namespace plume {
namespace {

// Opens the booster popup in a simulated shop world and follows each way out of it: paying with
// coins, going to the shop, closing by hand, or closing through the special offer. Host calls are
// recorded and answered after a fixed delay, and this wait ends just past it. Purchased boosters
// are added as soon as the answer comes, while coins stay in the owed store until they land, so
// the tests stop between the two moments to check both. The popup, the shop and the offer share
// the player's data, and a purchase may be granted by only one of them.
constexpr double kAnswer = DesktopHost::kAnswerDelaySeconds + 0.05;

class BoosterPurchaseTest : public ::testing::Test {
protected:
    /// Opens the popup as a booster button does, for `type`; counts the runs of its close action.
    ItemBuyCtrl* Open(UnlockType type = UnlockType::UnlockFreeze) {
        popup = world.Open<ItemBuyCtrl>(UIFormName::Canvas_ItemBuy);
        // The type and the close action are handed over after the form opens and before its first
        // frame. The count is kept in the fixture, so it adds up over several openings in one
        // test.
        popup->Show(static_cast<int>(type), {kNoOwner, [this] { ++closedCount; }});
        world.Frame();
        return popup;
    }
    int Boosters(UnlockType type) {
        PlayerDataManger& data = world.Data();
        switch (type) {
            case UnlockType::UnlockTips:
                return data.TipsNumber();
            case UnlockType::UnlockRevoke:
                return data.RevokeNumber();
            case UnlockType::UnlockFreeze:
                return data.FreezeNumber();
            case UnlockType::UnlockOutOfOrder:
                return data.OutOfOrderNumber();
        }
        // Reached only by a value outside the four types; -1 matches no count that a test expects.
        return -1;
    }
    void Ok() { world.Tap(popup->GetNode(), "Bg/OkBtn"); }
    void Close() { world.Tap(popup->GetNode(), "Bg/Close"); }

    test::ShopWorld world;
    ItemBuyCtrl* popup = nullptr;
    int closedCount = 0;
};

TEST_F(BoosterPurchaseTest, ShowsTheBoosterOnOfferAndStopsTheClock) {
    struct Case {
        UnlockType type;
        const char* picture;
        int title;
        const char* statistic;
    };
    // Return and freeze report the same statistic, so only the picture and the title tell those
    // two apart.
    const Case cases[] = {
        {UnlockType::UnlockTips, "Bg/Hint", 31, "show_pop_automatch"},
        {UnlockType::UnlockRevoke, "Bg/Return", 34, "show_pop_back"},
        {UnlockType::UnlockFreeze, "Bg/Freeze", 33, "show_pop_back"},
        {UnlockType::UnlockOutOfOrder, "Bg/Random", 32, "show_pop_reorder"},
    };
    for (const Case& offer : cases) {
        SCOPED_TRACE(offer.picture);
        // Drops the calls of the previous round, so that exactly one statistic belongs to this
        // opening.
        world.Host().TakeCalls();
        Open(offer.type);
        EXPECT_TRUE(world.Data().isStopTime);
        // All four pictures are checked, so one left visible beside the right one fails too.
        for (const char* picture : {"Bg/Hint", "Bg/Return", "Bg/Freeze", "Bg/Random"})
            EXPECT_EQ(popup->GetNode().Require(picture)->IsActiveSelf(),
                      std::string_view(picture) == offer.picture);
        EXPECT_EQ(popup->GetNode().Require<Label>("Bg/TitleBg/TilteText")->Text(),
                  LocalizationManager::Instance().GetTextById(offer.title));
        const std::vector<HostCall> shown = world.Calls("statEvent");
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(std::get<std::string>(shown[0].arguments[0]), offer.statistic);
        // Closes the form directly instead of tapping its button. The close action must run on
        // this path as well, which makes four runs after the loop.
        world.Forms().CloseForm(UIFormName::Canvas_ItemBuy);
        world.Frame();
        EXPECT_FALSE(world.Data().isStopTime);
    }
    EXPECT_EQ(closedCount, 4);
}

TEST_F(BoosterPurchaseTest, FiveHundredCoinsBuyThreeAndTheClockGoesOn) {
    // Exactly the price, so the test also covers the boundary: 500 is enough and leaves 0.
    world.Data().GameGold(500);
    Open(UnlockType::UnlockTips);
    Ok();
    EXPECT_EQ(world.Data().GameGold(), 0);
    EXPECT_EQ(Boosters(UnlockType::UnlockTips), 3);
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_ItemBuy));
    EXPECT_FALSE(world.Data().isStopTime);
    EXPECT_EQ(closedCount, 1) << "the hint button is free again";
}

TEST_F(BoosterPurchaseTest, ShortOfCoinsItLeavesThePurchaseToTheShopAndNothingIsGrantedTwice) {
    // One coin short of the price: nothing may be taken or given, and the popup gives way to the
    // shop.
    world.Data().GameGold(499);
    Open();
    world.Host().TakeCalls();
    Ok();
    EXPECT_EQ(world.Data().GameGold(), 499);
    EXPECT_EQ(Boosters(UnlockType::UnlockFreeze), 0);
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_ItemBuy));
    EXPECT_FALSE(world.Data().isStopTime);
    ASSERT_TRUE(world.IsOpen(UIFormName::Canvas_Shop));
    const std::vector<HostCall> shown = world.Calls("statEvent");
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(std::get<std::string>(shown[0].arguments[0]), "show_shop_page");
    // The fourth argument says where the shop was opened from.
    EXPECT_EQ(std::get<std::string>(shown[0].arguments[3]), "tool_pur");

    // Bought in the shop: the shop alone grants it.
    world.Frames(2);
    auto* shop = world.Forms().GetForm<ShopUiFormCtrl>(UIFormName::Canvas_Shop);
    shop->OnBtnClick(0);
    world.Run(kAnswer + 2.5);
    // 499 + 100 coins and one freeze. A second grant by the popup would make it 699 and two.
    EXPECT_EQ(world.Data().GameGold(), 599);
    EXPECT_EQ(Boosters(UnlockType::UnlockFreeze), 1);

    // Bought while the shop closes: nobody shows it, so it is paid at once, and once.
    world.Host().SetBilling(BillingAnswer::Hold);
    shop->OnBtnClick(3);
    world.Forms().CloseForm(UIFormName::Canvas_Shop);
    world.Frames(2);
    world.Host().DeliverHeld();
    world.Run(1);
    // 599 + 150, with nothing left owed that a later payment could add again.
    EXPECT_EQ(world.Data().GameGold(), 749);
    EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 0);
}

TEST_F(BoosterPurchaseTest, APurchaseCompletedWhileOpenIsGrantedOnceAndSurvivesAKill) {
    Open();
    // Starts the purchase without the shop, so the popup is the open screen that has to take it.
    RadirAza::LaunchBillingFlow(ShopUiFormCtrl::Skus[1]);
    world.Run(kAnswer);
    EXPECT_EQ(Boosters(UnlockType::UnlockTips), 5) << "boosters at once";
    EXPECT_EQ(world.Data().GameGold(), 0);
    // The coins are not in the balance yet. They are recorded as owed first, so that a kill before
    // they land cannot lose them.
    EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 500);
    world.Run(2.5);
    EXPECT_EQ(world.Data().GameGold(), 500);
    EXPECT_EQ(popup->GetNode().Require<Label>("Bg/GoldBg/Text")->Text(), "500");

    RadirAza::LaunchBillingFlow(ShopUiFormCtrl::Skus[4]);
    // Stops after the grant but before its coins land, so the balance is still 500 at the kill.
    world.Run(kAnswer + 0.3);
    world.Kill();
    EXPECT_EQ(world.Data().GameGold(), 500);
    world.Owed().PayAll();
    // The owed 500 brings the coins to 1000. The boosters stay at 5, since paying the debt must
    // not grant them again.
    EXPECT_EQ(world.Data().GameGold(), 1000);
    EXPECT_EQ(Boosters(UnlockType::UnlockTips), 5);
}

TEST_F(BoosterPurchaseTest, AReturningPlayerSeesTheSpecialOfferOnTheFirstCloseOfTheDayOnly) {
    // The offer on close needs this mark and a stored day other than today.
    Prefs::SetInt(ItemBuyCtrl::kOldUserKey, 1);
    Open();
    world.Host().TakeCalls();
    Close();
    ASSERT_TRUE(world.IsOpen(UIFormName::Canvas_SpecialOffer1));
    EXPECT_TRUE(world.IsOpen(UIFormName::Canvas_ItemBuy)) << "under the offer";
    // Showing the offer stores the day, and that is what stops the second close below from showing
    // it again.
    EXPECT_EQ(Prefs::GetInt(ItemBuyCtrl::kCloseDayKey), TodayOfYear());
    const std::vector<HostCall> shown = world.Calls("statEvent");
    // The first statistic comes before the offer's own; the second names the offer and, in its
    // fourth argument, the close that led to it.
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(std::get<std::string>(shown[1].arguments[0]), "show_iaptc_special");
    EXPECT_EQ(std::get<std::string>(shown[1].arguments[3]), "close_tool_pur");

    // Closing the offer by hand closes the popup with it.
    world.Frames(2);
    world.Tap(world.Forms().GetForm(UIFormName::Canvas_SpecialOffer1)->GetNode(), "Bg/Close");
    world.Frame();
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_SpecialOffer1));
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_ItemBuy));
    EXPECT_EQ(closedCount, 1);

    // The player is still a returning one, so only the stored day can hold the offer back here.
    Open();
    Close();
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_SpecialOffer1)) << "once a day";
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_ItemBuy));

    Prefs::SetInt(ItemBuyCtrl::kOldUserKey, 0);
    // No day of the year is -1, so the day no longer blocks the offer and the new-player mark
    // alone must do it.
    Prefs::SetInt(ItemBuyCtrl::kCloseDayKey, -1);
    Open();
    Close();
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_SpecialOffer1)) << "never for a new player";
}

TEST_F(BoosterPurchaseTest, ABundleBoughtInTheOfferOverThePopupClosesTheOfferAndThePopupPaysIt) {
    Prefs::SetInt(ItemBuyCtrl::kOldUserKey, 1);
    Open();
    Close();
    world.Frames(2);
    // The purchase starts in the offer while the popup lies open beneath it. The offer closes on
    // the answer, and the popup stays to pay the coins.
    world.Tap(world.Forms().GetForm(UIFormName::Canvas_SpecialOffer1)->GetNode(), "Bg/BuyBtn");
    ASSERT_EQ(world.Calls("launchBillingFlow").size(), 1U);
    world.Run(kAnswer);
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_SpecialOffer1));
    EXPECT_TRUE(world.IsOpen(UIFormName::Canvas_ItemBuy)) << "a purchase leaves the popup open";
    EXPECT_EQ(Boosters(UnlockType::UnlockOutOfOrder), 1);
    // The shuffle booster was there at once; the 100 coins need this extra time to land.
    world.Run(2.5);
    EXPECT_EQ(world.Data().GameGold(), 100);
    EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 0);
}

}  // namespace
}  // namespace plume
