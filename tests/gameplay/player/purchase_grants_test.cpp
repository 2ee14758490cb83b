/*
 * Follows a billing message to the player's balance along two paths. With no screen listening, the
 * product is credited at once; when a screen calls Take, its rewards are only owed until Pay or
 * PayAll credits them. The screens here are plain listeners that keep what Take gave them, in the
 * order of the calls.
 */
#include "gameplay/player/purchase_grants.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "gameplay/player/player_data.h"
#include "support/test_engine.h"

namespace plume {
namespace {

class PurchaseGrantsTest : public ::testing::Test {
protected:
    // Listening starts here, ahead of any screen that a test opens.
    PurchaseGrantsTest() { PurchaseGrants::Instance().Listen(); }
    ~PurchaseGrantsTest() override {
        for (const EventDispatcher::Listener& screen : screens)
            EventDispatcher::RemoveMessageListener(KeyName::GetBillingCallback, screen);
        PurchaseGrants::Instance().StopListening();
        // The manager is shared between tests, and one of them buys the removal of ads.
        data.IsRemoveAdsUser = false;
    }

    /// A screen that shows purchases: it takes each one over and keeps what it got.
    void OpenScreen() {
        const EventDispatcher::Listener screen{kNoOwner, [this](const Notification& event) {
                                                   taken.push_back(PurchaseGrants::Instance().Take(
                                                       std::any_cast<std::string>(event.Data)));
                                               }};
        EventDispatcher::AddMessageListener(KeyName::GetBillingCallback, screen);
        screens.push_back(screen);
    }

    // Listeners cast the data to exactly std::string, which this parameter's type provides.
    static void Buy(const std::string& sku) {
        EventDispatcher::Dispatch(KeyName::GetBillingCallback, sku);
    }

    TestEngine engine;
    PlayerDataManger& data = PlayerDataManger::Instance();
    OwedRewards& owed = OwedRewards::Instance();
    std::vector<EventDispatcher::Listener> screens;
    std::vector<std::optional<PurchaseGrants::Grant>> taken;
};

TEST_F(PurchaseGrantsTest, APurchaseThatNoScreenShowsIsPaidAtOnce) {
    Buy("com.iap.plume.masterbundle");
    EXPECT_EQ(data.GameGold(), 500);
    for (const int count :
         {data.TipsNumber(), data.RevokeNumber(), data.FreezeNumber(), data.OutOfOrderNumber()})
        EXPECT_EQ(count, 5);
    Buy("com.iap.removeads");
    EXPECT_TRUE(data.IsRemoveAdsUser);
    EXPECT_EQ(data.GameGold(), 500);
    // An unknown product changes nothing and, as the last check shows, leaves no debt.
    Buy("com.example.unknown");
    EXPECT_EQ(data.GameGold(), 500);
    EXPECT_EQ(owed.Owed(RewardKind::Coins), 0);
}

TEST_F(PurchaseGrantsTest, TheScreenThatShowsAPurchaseOwesItAndNoOtherGetsItToo) {
    OpenScreen();
    OpenScreen();
    Buy("com.iap.plume.coin.hundradfifty");
    // Two screens and one purchase make two results: the first holds the grant, the second is
    // empty.
    ASSERT_EQ(taken.size(), 2u);
    ASSERT_TRUE(taken[0]);
    EXPECT_FALSE(taken[1]);
    EXPECT_EQ(taken[0]->product.coins, 150);
    EXPECT_EQ(taken[0]->boosters, OwedRewards::kNoTicket);
    EXPECT_EQ(data.GameGold(), 0);
    EXPECT_EQ(owed.Owed(RewardKind::Coins), 150);

    // The next purchase of the same product is a purchase of its own.
    Buy("com.iap.plume.coin.hundradfifty");
    // Entries 2 and 3 belong to the second purchase, so 150 + 150 coins are owed.
    ASSERT_EQ(taken.size(), 4u);
    ASSERT_TRUE(taken[2]);
    EXPECT_EQ(owed.Owed(RewardKind::Coins), 300);

    // One ticket pays 150 and PayAll the other 150. A ticket paid twice would give 450.
    EXPECT_TRUE(owed.Pay(taken[0]->coins));
    owed.PayAll();
    EXPECT_EQ(data.GameGold(), 300);
}

}  // namespace
}  // namespace plume
