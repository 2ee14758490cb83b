/*
 * Checks the ledger of rewards that are promised first and paid later. Owe records a list of
 * amounts and returns a ticket, and Pay or PayAll credits the player data and strikes the entry
 * out, so each reward lands once. The open entries sit as text in one preference, which disappears
 * when nothing is owed.
 */
#include "gameplay/player/owed_rewards.h"

#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "framework/events/key_name.h"
#include "gameplay/player/player_data.h"
#include "support/test_engine.h"

namespace plume {
namespace {

class OwedRewardsTest : public ::testing::Test {
protected:
    TestEngine engine;
    PlayerDataManger& data = PlayerDataManger::Instance();
    OwedRewards& owed = OwedRewards::Instance();
};

TEST_F(OwedRewardsTest, ARewardIsPaidOnceWhicheverWayItIsPaid) {
    // The zero amount is left out and the ticket covers the coins alone. A list with nothing but
    // zeros gets no ticket at all.
    const auto coins = owed.Owe({{RewardKind::Coins, 150}, {RewardKind::Hint, 0}});
    const auto boosters = owed.Owe({{RewardKind::Hint, 3}, {RewardKind::Freeze, 1}});
    EXPECT_EQ(owed.Owe({{RewardKind::Stars, 0}}), OwedRewards::kNoTicket);
    EXPECT_EQ(owed.Owed(RewardKind::Coins), 150);
    EXPECT_EQ(owed.Owed(RewardKind::Hint), 3);
    EXPECT_EQ(data.GameGold(), 0);

    EXPECT_TRUE(owed.Pay(coins));
    EXPECT_FALSE(owed.Pay(coins));
    EXPECT_EQ(data.GameGold(), 150);
    EXPECT_TRUE(owed.IsOwed(boosters));

    owed.PayAll();
    owed.PayAll();
    EXPECT_FALSE(owed.Pay(boosters));
    EXPECT_EQ(data.GameGold(), 150);
    EXPECT_EQ(data.TipsNumber(), 3);
    EXPECT_EQ(data.FreezeNumber(), 1);
    EXPECT_FALSE(Prefs::Has("OwedRewards"));
}

TEST_F(OwedRewardsTest, TicketsStayDistinctAfterEverythingWasPaid) {
    const auto first = owed.Owe({{RewardKind::Coins, 10}});
    owed.PayAll();
    const auto second = owed.Owe({{RewardKind::Coins, 20}});
    EXPECT_NE(first, second);
    // If numbering began again once the list was empty, the old ticket would match the new entry
    // and pay its 20 coins here.
    EXPECT_FALSE(owed.Pay(first));
    EXPECT_EQ(data.GameGold(), 10);
    EXPECT_TRUE(owed.Pay(second));
    EXPECT_EQ(data.GameGold(), 30);
}

TEST_F(OwedRewardsTest, EachKindLandsWhereThePlayerLooksForIt) {
    data.Strength(2);
    owed.PayAll();
    owed.Pay(owed.Owe({{RewardKind::Stars, 12},
                       {RewardKind::Undo, 1},
                       {RewardKind::Shuffle, 2},
                       {RewardKind::Lives, 1},
                       {RewardKind::UnlimitedMinutes, 15},
                       {RewardKind::RemoveAds, 1}}));
    // Stars are credited to two counters at once, the total and the one for tasks.
    EXPECT_EQ(data.Star(), 12);
    EXPECT_EQ(data.TaskStar(), 12);
    EXPECT_EQ(data.RevokeNumber(), 1);
    EXPECT_EQ(data.OutOfOrderNumber(), 2);
    EXPECT_EQ(data.Strength(), 3);
    EXPECT_EQ(data.IllimitedAllTime(), 15 * 60);
    EXPECT_TRUE(data.IsRemoveAdsUser);

    // Lives unlimited for good take no period.
    Prefs::SetInt(KeyName::StrengthType, 1);
    owed.Pay(owed.Owe({{RewardKind::UnlimitedMinutes, 60}}));
    // Still 900 seconds: the 60 minutes are not added to the period.
    EXPECT_EQ(data.IllimitedAllTime(), 15 * 60);
    // The player data is shared, so the flag is switched off again by hand.
    data.IsRemoveAdsUser = false;
}

TEST_F(OwedRewardsTest, AnUnreadableEntryIsDroppedAndTheRestIsStillPaid) {
    // Entries read ticket:kind=amount, with commas between amounts. Tickets 4 and 7 are sound and
    // give 25 + 5 = 30 coins and 1 hint. Ticket 6 is dropped whole for its bad second amount; had
    // its first one counted, there would be 3 hints.
    Prefs::SetString("OwedRewards", "4:1=25;x:1=5;5:99=1;6:3=2,5=x;7:1=5,3=1");
    owed.PayAll();
    EXPECT_EQ(data.GameGold(), 30);
    EXPECT_EQ(data.TipsNumber(), 1);
    EXPECT_FALSE(Prefs::Has("OwedRewards"));
}

}  // namespace
}  // namespace plume
