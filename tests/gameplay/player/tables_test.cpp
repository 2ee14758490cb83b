// The game's own level and reward tables, as they are built in.

#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "gameplay/player/config_loader.h"
#include "support/test_engine.h"

namespace plume {
namespace {

/// Seconds a calm player needs for a tap: 1.2, and up to half as long again in a deep heap.
double SecondsPerTap(int kinds) {
    // Three kinds give 1.2 + 0.6 * 3 / 50 = 1.236 seconds; from 50 kinds on it stays at 1.8.
    return 1.2 + 0.6 * std::min(kinds, 50) / 50.0;
}

/// Seconds to take every item of a level at that pace; each kind comes three times.
double SecondsToClear(int kinds) {
    // Three kinds are 9 taps, about 11.1 seconds; 50 kinds are 150 taps, 270 seconds.
    return 3 * kinds * SecondsPerTap(kinds);
}

// Reads both tables afresh for each test. The engine is declared first, so it stands before the
// readers below run.
class BuiltInTablesTest : public ::testing::Test {
protected:
    TestEngine engine;
    const LevelConfigDTO levels = *LoadConigDataMrg::ReadLevelConfig(LoadConigDataMrg::LevelJson());
    UserRewardConfigDTO rewards =
        *LoadConigDataMrg::ReadRewardConfig(LoadConigDataMrg::RewardJson());
};

TEST_F(BuiltInTablesTest, EveryLevelCanBeWonWithoutBoostersAndEarlyOnesEasily) {
    ASSERT_GE(levels.Items.size(), 200U);
    for (std::size_t i = 0; i < levels.Items.size(); ++i) {
        const LevelData& level = levels.Items[i];
        // Levels are numbered from 1 without gaps, so level n sits at index n - 1. The next test
        // looks levels up that way.
        ASSERT_EQ(level.level, static_cast<int>(i) + 1);
        const double needed = SecondsToClear(level.maxProds);
        // With 50 kinds this asks for at least 270 * 1.3 = 351 seconds. Past level 60 the same
        // level may give no more than 540.
        EXPECT_GE(level.minTime, needed * 1.3) << level.level;
        if (level.level <= 10) {
            EXPECT_GE(level.minTime, needed * 3) << level.level;
        }
        if (level.level > 60) {
            EXPECT_LE(level.minTime, needed * 2) << level.level;
        }
    }
    // The defaults belong to no numbered row, so the loop misses them; they are held to the same
    // lower limit.
    EXPECT_GE(levels.defaultMinTime, SecondsToClear(levels.defaultMaxProps) * 1.3);
    EXPECT_GE(levels.defaultMinProps, 30);
}

TEST_F(BuiltInTablesTest, KindsClimbInWavesToAboutFiftyByLevelSixty) {
    const auto kinds = [&](int level) { return levels.Items[level - 1].maxProds; };
    EXPECT_EQ(levels.Items[0].maxProds, 3);
    EXPECT_GE(levels.Items[1].minProps, 4);
    EXPECT_LE(kinds(2), 5);
    int most = 0;
    // The peak of six levels is measured, not level 60 alone, because in a wave any single level
    // may be a dip.
    for (int level = 55; level <= 60; ++level) most = std::max(most, kinds(level));
    EXPECT_GE(most, 45);
    EXPECT_LE(most, 55);
    // A hard level is followed by a clearly easier one, and no climb lasts beyond five levels.
    int climb = 0;
    for (int level = 8; level < static_cast<int>(levels.Items.size()); ++level) {
        // An equal count goes on with the climb. Four such steps in a row pass and a fifth fails,
        // which makes five levels at most.
        if (kinds(level + 1) >= kinds(level)) {
            ++climb;
            EXPECT_LT(climb, 5) << level;
        } else {
            // A drop must take off at least a fifth: after 50 kinds, 40 or fewer.
            EXPECT_LE(kinds(level + 1), kinds(level) * 0.8) << level;
            climb = 0;
        }
    }
}

TEST_F(BuiltInTablesTest, ThemedLevelsComeNowAndThenWithinTheirModels) {
    std::map<std::string, int> themed;
    for (const LevelData& level : levels.Items) {
        if (level.model == "default") continue;
        ++themed[level.model];
        EXPECT_LE(level.maxProds, 50) << level.level;
    }
    EXPECT_GE(themed["christmas"], 10);
    EXPECT_GE(themed["eggs"], 10);
    // Looking up a missing name above would add it with a count of 0 and fail that check, so a
    // size of 2 rules out a third model.
    EXPECT_EQ(themed.size(), 2U);
}

TEST_F(BuiltInTablesTest, LevelChestsComeAtFiveTenFifteenAndTwentyThenEveryFiveLevels) {
    const RewardSceneMap scenes = LoadConigDataMrg::GetRewardMap(rewards);
    const std::vector<RewardConfigDTO*> chests =
        LoadConigDataMrg::GetRewardConfig("levelRewards", scenes);
    // Stops the test here if rows are missing, since the checks below index up to 4.
    ASSERT_EQ(chests.size(), 5U);
    std::set<int> tiers;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(chests[i]->receiveLevel, 5 * (i + 1));
        EXPECT_EQ(chests[i]->lifeLimit, 1);
        tiers.insert(chests[i]->rewardLevel);
    }
    // The first four chests have four different reward levels, and 6 is left to the fifth.
    EXPECT_EQ(tiers.size(), 4U);
    EXPECT_FALSE(tiers.contains(6));
    EXPECT_EQ(chests[4]->rewardLevel, 6);
    EXPECT_EQ(chests[4]->receiveLevel, 25);
    EXPECT_GE(chests[4]->lifeLimit, 1000);
}

TEST_F(BuiltInTablesTest, EveryLevelHasStarChestsWithTargetsThatRise) {
    const RewardSceneMap scenes = LoadConigDataMrg::GetRewardMap(rewards);
    const std::vector<RewardConfigDTO*> chests =
        LoadConigDataMrg::GetRewardConfig("starRewards", scenes);
    std::set<int> before;
    // Most levels come in pairs such as 10 and 11 or 25 and 26, one on each side of a possible
    // change of range; 500 and 5000 probe far beyond.
    for (const int level : {1, 5, 10, 11, 25, 26, 50, 51, 80, 81, 120, 121, 500, 5000}) {
        std::set<int> targets;
        for (const RewardConfigDTO* chest : chests)
            if (chest->unlockMin <= level && level <= chest->unlockMax)
                targets.insert(chest->receiveLevel);
        ASSERT_FALSE(targets.empty()) << level;
        // A later range of levels asks for more stars than any chest of an earlier one.
        if (targets != before && !before.empty()) {
            EXPECT_GT(*targets.begin(), *before.rbegin()) << level;
        }
        before = targets;
    }
}

TEST_F(BuiltInTablesTest, AllSixRewardsAppearInAmountsThatSuitThePrices) {
    // A continue costs 100 coins; three boosters, or five lives, 500.
    std::set<std::string> kinds;
    for (const RewardConfigDTO& row : rewards.configList) {
        // The larger of the two fields counts, so a row is judged by the most coins it names.
        const int coins = std::max(row.goldCoin, row.goldMax);
        const int boosters = row.tipsCoin + row.tipsMax + row.orderCoin + row.orderMax +
                             row.retractCoin + row.retractMax + row.freezeCoin + row.freezeMax;
        // The product is taken before the division, so three boosters weigh exactly 500 and one
        // weighs 166. A row of 400 coins and three boosters comes to 900.
        EXPECT_LE(coins + boosters * 500 / 3 + row.liveCoin * 10, 1500) << row.receiveLevel;
        EXPECT_GE(coins, 40) << row.receiveLevel;
        if (coins > 0) kinds.insert("coins");
        if (row.tipsCoin + row.tipsMax > 0) kinds.insert("hint");
        if (row.orderCoin + row.orderMax > 0) kinds.insert("shuffle");
        if (row.retractCoin + row.retractMax > 0) kinds.insert("undo");
        if (row.freezeCoin + row.freezeMax > 0) kinds.insert("freeze");
        if (row.liveCoin > 0) kinds.insert("lives");
    }
    EXPECT_EQ(kinds.size(), 6U);
}

}  // namespace
}  // namespace plume
