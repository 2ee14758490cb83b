// The level and star chests: their targets, the reward of every level chest reached at once, the
// queue that opens them one at a time, the chest screen's fan of rewards, the stars that fly in
// after a win, and a claim that a kill at any instant leaves whole or not begun.

#include <set>

#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "engine/canvas/sprite_image.h"
#include "gameplay/main_component.h"
#include "menu_world.h"

namespace plume {
namespace {

using test::MenuWorld;

// Builds a level row: `tier` is the number by which a scene list refers to the row, `target` the
// levels to pass, and `claims` how often the row can still be paid. Each row also gives one tip,
// so the number of rows paid can be read from the tips.
RewardConfigDTO LevelRow(int tier, int target, int coins, int claims) {
    RewardConfigDTO row;
    row.rewardLevel = tier;
    row.receiveLevel = target;
    row.goldCoin = coins;
    row.tipsCoin = 1;
    row.lifeLimit = claims;
    return row;
}

/// Replaces the reward table by level rows and one star row that needs `starTarget` stars.
void UseTable(std::vector<RewardConfigDTO> levelRows, int starTarget = 1000) {
    // Rows are found through the scene lists by their rewardLevel, so the tiers passed in must
    // differ from each other and from 50, the star row's number. The default target of 1000 stars
    // keeps the star chest out of tests that are about levels.
    UserRewardConfigDTO table;
    RewardSceneDTO levels{"levelRewards", {}};
    for (const RewardConfigDTO& row : levelRows) {
        table.configList.push_back(row);
        levels.rewardLevelList.push_back(row.rewardLevel);
    }
    RewardConfigDTO star;
    star.rewardLevel = 50;
    star.receiveLevel = starTarget;
    star.unlockMin = 0;
    star.unlockMax = 100000;
    star.goldCoin = 7;
    star.freezeCoin = 2;
    star.lifeLimit = 9999;
    table.configList.push_back(star);
    table.sceneList = {levels, {"starRewards", {50}}};
    PlayerDataManger& data = PlayerDataManger::Instance();
    data.userRewardConfigDTO = std::move(table);
    // The table was moved into the player's data just above, so the reward map is saved from there
    // and not from the local variable.
    data.SaveRewardMap(*data.userRewardConfigDTO);
    Prefs::SetInt(KeyName::StarTarg, 0);
}

/// Runs until the chest screen opens, taps its box and runs until the claim.
MainBoxOpenAutoCtrl* OpenAndClaim(MenuWorld& world) {
    // Waits up to 120 frames, two seconds, for the chest to open by itself and returns null if
    // none does. The second loop stops in the very frame in which the claim is made, which lets a
    // caller kill the game before anything lands. If the claim does not come within 600 frames,
    // the chest is returned all the same, so callers check what it paid.
    for (int frame = 0; frame < 120 && !MenuWorld::Chest(); ++frame) world.Frame();
    MainBoxOpenAutoCtrl* chest = MenuWorld::Chest();
    if (chest == nullptr) return nullptr;
    world.Tap(chest->GetNode(), "Bg/Btn");
    for (int frame = 0; frame < 600 && !chest->Collected(); ++frame) world.Frame();
    return chest;
}

/// Runs until the chest screen has gone.
void RunUntilClosed(MenuWorld& world) {
    // Gives up after 600 frames without a failure of its own. A caller that depends on the closing
    // checks for the chest afterwards.
    for (int frame = 0; frame < 600 && MenuWorld::Chest(); ++frame) world.Frame();
}

// At level 25 the player has passed 24 levels, so the targets 10 and 20 are reached and 30 is not.
// One opening pays 100 + 200 = 300 coins and 1 + 1 = 2 tips.
TEST(Chests, OneOpeningPaysEveryLevelChestReachedAndUsesTheirRowsUp) {
    MenuWorld world;
    UseTable({LevelRow(1, 10, 100, 1), LevelRow(2, 20, 200, 1), LevelRow(3, 30, 300, 1)});
    world.Data().GameLevel(25);
    world.OpenMenu();
    MainBoxOpenAutoCtrl* chest = OpenAndClaim(world);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->AddGolsCoint, 300);
    EXPECT_EQ(chest->AddTipsNumber, 2);
    RunUntilClosed(world);
    // Long enough for a queued second chest to appear, since the next one opens within a quarter
    // of a second of the closing, as the test with both chests shows.
    world.Run(0.5);

    EXPECT_EQ(world.Data().GameGold(), 300);
    EXPECT_EQ(world.Data().TipsNumber(), 2);
    const std::vector<RewardConfigDTO>& rows = world.Data().userRewardConfigDTO->configList;
    // The two rows paid have lost their single claim, while the third still has its own and
    // becomes the next target.
    EXPECT_EQ(rows[0].lifeLimit, 0);
    EXPECT_EQ(rows[1].lifeLimit, 0);
    EXPECT_EQ(rows[2].lifeLimit, 1);
    EXPECT_EQ(MenuWorld::Menu()->NeedLevel(), 30);
    EXPECT_FALSE(MenuWorld::Chest()) << "no second opening";
    EXPECT_EQ(Prefs::GetInt(kLevelChestCountKey), 0) << "no target above 20 was reached";
}

// The row starts at 25 and is reached again at 30, 35 and so on. Level 31 means 30 levels passed,
// so two targets are due: 2 * 40 = 80 coins, two claims off the row, and 25 + 2 * 5 = 35 as the
// next target.
TEST(Chests, TheEndlessRowIsReachedEveryFiveLevelsPastTwenty) {
    MenuWorld world;
    UseTable({LevelRow(6, 25, 40, 9999)});
    world.Data().GameLevel(31);
    world.OpenMenu();
    // Before the claim the menu still shows the first unpaid target, although 30 is reached too.
    EXPECT_EQ(MenuWorld::Menu()->NeedLevel(), 25);
    ASSERT_NE(OpenAndClaim(world), nullptr);
    EXPECT_EQ(MenuWorld::Chest()->AddGolsCoint, 80) << "targets 25 and 30 at once";
    RunUntilClosed(world);
    world.Run(0.5);
    EXPECT_EQ(Prefs::GetInt(kLevelChestCountKey), 2);
    EXPECT_EQ(MenuWorld::Menu()->NeedLevel(), 35);
    EXPECT_EQ(world.Data().userRewardConfigDTO->configList[0].lifeLimit, 9999 - 2);
}

// Both chests are ready at once: 34 stars against a target of 30, and five levels passed against a
// target of 5. The queue must open them one after the other, each with its own event and its own
// pay.
TEST(Chests, BothReadyOpenTheStarChestFirstThenTheLevelChestAfterItsClaim) {
    MenuWorld world;
    UseTable({LevelRow(1, 5, 100, 1)}, 30);
    world.Data().GameLevel(6);
    world.Data().TaskStar(34);
    world.OpenMenu();
    // Reading the events also empties the list, so the comparisons below see just what the chests
    // report and not what the opening of the menu did.
    world.Events();
    ASSERT_NE(OpenAndClaim(world), nullptr);
    EXPECT_EQ(world.Events(), std::vector<std::string>{"open_stars_challenge"});
    // All 34 stars are used up, not just the 30 that the chest needs, so the count is 0 and not 4.
    EXPECT_EQ(world.Data().TaskStar(), 0) << "the stars over the target are not carried over";
    EXPECT_EQ(Prefs::GetInt(KeyName::starLevelConfig), 6);
    RunUntilClosed(world);
    EXPECT_EQ(world.Data().GameGold(), 7);
    EXPECT_EQ(world.Data().FreezeNumber(), 2);
    // Together with the run of 0.2 seconds below, this places the next opening between 0.05 and
    // 0.25 seconds after the first chest has gone.
    world.Run(0.05);
    EXPECT_FALSE(MenuWorld::Chest()) << "the next waits a moment";
    world.Run(0.2);
    ASSERT_NE(MenuWorld::Chest(), nullptr);
    EXPECT_EQ(world.Events(), std::vector<std::string>{"open_level_challenge"});
    ASSERT_NE(OpenAndClaim(world), nullptr);
    RunUntilClosed(world);
    world.Run(0.5);
    // The 7 coins of the star row and the 100 of the level row, each paid once.
    EXPECT_EQ(world.Data().GameGold(), 107);
    EXPECT_FALSE(MenuWorld::Chest());
}

// Kills the game on both sides of the claim. Before it, nothing may be paid or marked, so the
// chest opens again. After it, everything is paid by the next start although no coin has landed,
// and the chest does not come back.
TEST(Chests, AKillBeforeTheClaimLeavesTheChestWaitingAndAfterItPaysItOnce) {
    MenuWorld world;
    world.Data().GameLevel(26);  // the built-in chests of levels 5, 10, 15, 20 and 25
    world.OpenMenu();
    for (int frame = 0; frame < 60 && !MenuWorld::Chest(); ++frame) world.Frame();
    ASSERT_NE(MenuWorld::Chest(), nullptr);
    world.Tap(MenuWorld::Chest()->GetNode(), "Bg/Btn");
    world.Run(1.5);  // open, the rewards fanned out, not yet collected
    ASSERT_FALSE(MenuWorld::Chest()->Collected());
    world.KillAndRestart();
    EXPECT_EQ(world.Data().GameGold(), 0);
    EXPECT_EQ(world.Data().IllimitedAllTime(), 0);
    EXPECT_EQ(Prefs::GetInt(kLevelChestCountKey), 0) << "nothing of the chest is marked";

    world.OpenMenu();
    MainBoxOpenAutoCtrl* chest = OpenAndClaim(world);
    ASSERT_NE(chest, nullptr) << "the chest is still there";
    // The amounts are copied here because the kill takes the chest screen with it.
    const int coins = chest->AddGolsCoint;
    const int minutes = chest->AddLive;
    // A lower bound, since part of a reward can be drawn at random and so come on top of the fixed
    // coins, which add up to 760.
    EXPECT_GE(coins, 100 + 150 + 200 + 250 + 60);
    EXPECT_EQ(minutes, 15 + 30);
    world.KillAndRestart();  // in the frame after the claim: nothing has landed
    EXPECT_EQ(world.Data().GameGold(), coins);
    // The chest counts minutes and the player's data seconds: 45 minutes become 2700 seconds.
    EXPECT_EQ(world.Data().IllimitedAllTime(), minutes * 60);
    EXPECT_EQ(world.Data().TipsNumber(), 4);
    // Of the five targets paid, 25 is the only one above 20, so the count is 1.
    EXPECT_EQ(Prefs::GetInt(kLevelChestCountKey), 1);

    world.OpenMenu();
    world.Run(1);
    EXPECT_FALSE(MenuWorld::Chest()) << "claimed whole: it does not come back";
    EXPECT_EQ(MenuWorld::Menu()->NeedLevel(), 30);
    EXPECT_EQ(world.Data().GameGold(), coins);
}

// Level 16 makes the chests of 5, 10 and 15 ready, with 15 minutes of unlimited lives among them.
// The lives land before the coins, so a kill in between finds one part paid and the other still
// owed.
TEST(Chests, UnlimitedLivesLandOnTheLivesIconOnceWhateverComesAfter) {
    MenuWorld world;
    world.Data().GameLevel(16);
    world.OpenMenu();
    MainBoxOpenAutoCtrl* chest = OpenAndClaim(world);
    ASSERT_NE(chest, nullptr);
    const int coins = chest->AddGolsCoint;
    world.Run(0.3);
    EXPECT_EQ(world.Data().IllimitedAllTime(), 0) << "still on its way";
    // Now 1.9 seconds after the claim: the lives have landed, while the coins are in the air and
    // not yet in the balance.
    world.Run(1.6);
    ASSERT_TRUE(MenuWorld::Chest()) << "the coins are still flying";
    EXPECT_EQ(world.Data().IllimitedAllTime(), 15 * 60);
    EXPECT_EQ(world.Data().GameGold(), 0);

    // The restart must pay just what is still owed, the coins. Paying the whole claim again would
    // give 30 minutes instead of 15.
    world.KillAndRestart();
    EXPECT_EQ(world.Data().IllimitedAllTime(), 15 * 60) << "not twice";
    EXPECT_EQ(world.Data().GameGold(), coins);
    world.OpenMenu();
    world.Run(1);
    EXPECT_FALSE(MenuWorld::Chest()) << "nor can the chest be opened again";
}

// The chest collects by itself half a second after the rewards have landed, but it needs the click
// lock that other buttons share. If the lock is taken at that moment, the automatic collection is
// dropped and not tried again, so the OK button must be able to do it.
TEST(Chests, ACollectionRefusedByTheClickLockWaitsForTheOkButton) {
    MenuWorld world;
    // The click lock belongs to Main, which the menu's world does not need otherwise, so the test
    // adds it.
    Node::Create("Main")->AddComponent<Main>();
    world.Data().GameLevel(6);
    world.OpenMenu();
    for (int frame = 0; frame < 60 && !MenuWorld::Chest(); ++frame) world.Frame();
    MainBoxOpenAutoCtrl* chest = MenuWorld::Chest();
    ASSERT_NE(chest, nullptr);
    world.Tap(chest->GetNode(), "Bg/Btn");
    world.Run(1.6);  // landed; the collection is due half a second later
    ASSERT_FALSE(chest->Collected());
    // The call takes the lock itself, so asserting its result also puts it in place just before
    // the collection falls due.
    ASSERT_TRUE(Main::Instance()->ButtonOnclickTime()) << "a booster's click takes the lock";
    world.Run(1.5);
    EXPECT_FALSE(chest->Collected());
    world.Tap(chest->GetNode(), "AnimRoot/OkBtn");
    EXPECT_TRUE(chest->Collected());
    RunUntilClosed(world);
    EXPECT_EQ(world.Data().GameGold(), 100);
}

// Opens the chest screen with a reward row set by hand, without the queue, and checks which items
// appear and where they come to rest.
TEST(Chests, TheChestScreenFansOutWhatTheChestHolds) {
    struct Case {
        RewardConfigDTO row;
        std::vector<std::string> shown;
    };
    RewardConfigDTO coins;
    coins.goldCoin = 40;
    RewardConfigDTO all;
    all.tipsCoin = 1;
    all.retractCoin = 2;
    all.orderCoin = 3;
    all.freezeCoin = 4;
    all.liveCoin = 90;
    all.goldCoin = 5;
    RewardConfigDTO noFreeze = all;
    noFreeze.freezeCoin = 0;
    // The coin item is still expected although this row holds no coins. Only the freeze item drops
    // out, which leaves five.
    noFreeze.goldCoin = 0;
    const Case cases[] = {
        {coins, {"Coin"}},
        {all, {"Hint", "Return", "Random", "Freeze", "Live", "Coin"}},
        {noFreeze, {"Hint", "Return", "Random", "Live", "Coin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.size());
        MenuWorld world;
        RewardConfigDTO row = c.row;
        // The player's data keeps a bare pointer to this local row. It must be cleared before the
        // row goes out of scope, and the row goes before the world because it is declared after
        // it.
        world.Data().Level_Star_RewardConfigDTO = &row;
        auto* chest = world.Open<MainBoxOpenAutoCtrl>(UIFormName::Canvas_MainBoxOpenAuto);
        chest->OpenType(1, {});
        chest->RewardConfig();
        world.Frame();
        world.Tap(chest->GetNode(), "Bg/Btn");
        world.Run(2.5);
        const int n = static_cast<int>(c.shown.size());
        EXPECT_EQ(chest->ActiveGiftTypeNum, n);
        for (int k = 0; k < n; ++k) {
            Node& item = *chest->GetNode().Require("AnimRoot/" + c.shown[k]);
            EXPECT_TRUE(item.IsActiveSelf()) << c.shown[k];
            // Resting places are grouped by how many items are shown: with five items, row 4 of
            // the table applies and "Live" takes its place 3. The names in `shown` must therefore
            // stand in the order in which the screen gives out the places.
            const Vec2 target = MainBoxOpenAutoCtrl::TargetPosArray[n - 1][k];
            EXPECT_NEAR(item.AnchoredPosition().x, target.x, 0.5) << c.shown[k];
            // The items go on moving up and down once they have arrived, so the height gets a far
            // wider margin than the sideways position.
            EXPECT_NEAR(item.AnchoredPosition().y, target.y, 10.5) << c.shown[k] << " bobs";
        }
        if (c.row.liveCoin > 0) {
            EXPECT_EQ(chest->GetNode().Require<Label>("AnimRoot/Live/number")->Text(), "+1h30min");
        }
        world.Data().Level_Star_RewardConfigDTO = nullptr;
        world.Forms().CloseForm(UIFormName::Canvas_MainBoxOpenAuto);
        world.Frame();
    }
}

TEST(Chests, LivesAndDrawnAmountsReadAsThePlayerExpects) {
    const std::pair<int, const char*> lives[] = {
        {60, "+1h"}, {15, "+15min"}, {90, "+1h30min"}, {120, "+2h0min"}, {45, "+45min"}};
    for (const auto& [minutes, text] : lives)
        EXPECT_EQ(MainBoxOpenAutoCtrl::LivesText(minutes), text);

    MenuWorld world;
    RewardConfigDTO row;
    row.tipsCoin = 2;
    row.tipsMin = 1;
    row.tipsMax = 3;
    world.Data().Level_Star_RewardConfigDTO = &row;
    auto* chest = world.Open<MainBoxOpenAutoCtrl>(UIFormName::Canvas_MainBoxOpenAuto);
    std::set<int> seen;
    // Each call draws afresh: 2 fixed tips plus a number from 1 up to but not including 3, so 3 or
    // 4. Totals that built up from call to call would soon put larger numbers into the set. Forty
    // draws make it very unlikely that one of the two values is missed.
    for (int draw = 0; draw < 40; ++draw) {
        chest->RewardConfig();
        seen.insert(chest->AddTipsNumber);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4}));
    world.Data().Level_Star_RewardConfigDTO = nullptr;
}

// The stars won are already in the total when the menu shows them, so the bar starts from the
// total less the last win: 29 - 9 = 20. The level target of 100 keeps the level chest from opening
// meanwhile.
TEST(Chests, StarsWonFlyIntoTheStarChestThenAReadyChestOpens) {
    MenuWorld world;
    UseTable({LevelRow(1, 100, 10, 1)}, 30);
    world.Data().TaskStar(29);
    world.Data().lastAddStar = 9;
    MainUiFormCtrl* menu = world.OpenMenu();
    menu->SuccessReturnHome();
    EXPECT_EQ(MenuWorld::Text("Bg/Home/StarRewardBg/TagText"), "20/30");
    Node& bar = MenuWorld::Of("Bg/Home/StarRewardBg/prossbg/pross");
    std::vector<float> widths{bar.SizeDelta().x};
    for (int frame = 0; frame < 150; ++frame) {
        world.Frame();
        // Records a width only when it differs from the last one, so the list holds the steps of
        // the bar and not its frames.
        if (widths.back() != bar.SizeDelta().x) widths.push_back(bar.SizeDelta().x);
    }
    EXPECT_EQ(MenuWorld::Text("Bg/Home/StarRewardBg/TagText"), "29/30");
    ASSERT_EQ(widths.size(), 11U) << "the bar grows star by star";
    for (std::size_t step = 0; step < widths.size(); ++step) {
        // Nine stars are spread over ten steps of 0.9 each: from 20 / 30 * 151, about 100.7, to 29
        // / 30 * 151, about 146.
        EXPECT_NEAR(widths[step], (20 + 0.9F * static_cast<float>(step)) / 30 * 151, 0.05);
    }
    EXPECT_FALSE(MenuWorld::Chest());

    // Three more stars fill it: the check of the opening waits for them, then the chest opens.
    world.Data().TaskStar(32);
    world.Data().lastAddStar = 3;
    menu->SuccessReturnHome();
    EXPECT_FALSE(menu->BottomBar()->isClickAble) << "no page moves under the stars";
    world.Run(2);
    EXPECT_TRUE(MenuWorld::Chest());
    // The 32 stars are more than the target of 30, yet the bar stops at its full width of 151 and
    // does not grow to 161.
    EXPECT_NEAR(bar.SizeDelta().x, 151, 0.01);
}

}  // namespace
}  // namespace plume
