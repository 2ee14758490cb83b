// The two continue screens: each way of going on and of giving up, the daily count of
// advertisements, the stay view, one decision at a time, and coins that no close or kill loses.

#include "screens/outcome/continue_screens.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "engine/scene/node.h"
#include "gameplay/board/board_components.h"
#include "gameplay/board/item_holder.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/board/slot_row.h"
#include "screens/shop/day_of_year.h"
#include "outcome_world.h"

namespace plume {
namespace {

using test::kOpened;
using test::OutcomeWorld;

// The value of StrengthType under which the tests below expect a give-up to take a life, from 1 to
// 0, and to go home when there is none.
constexpr int kLivesRegenerating = 3;
// The value under which a give-up leaves the count of lives alone and restarts even at 0.
constexpr int kLivesUnlimitedForATime = 2;

/// One twin: its form, and the paths of its two continue buttons.
struct Twin {
    // Besides opening the form, the path tells the twins apart: the tests compare it with
    // kTimeUp.path where their behaviour differs.
    std::string_view path;
    std::string_view adButton;
    std::string_view coinButton;
    // Written as TakeCalls builds its entries, the host method, a space and the event's name, so
    // Has can compare whole strings.
    std::string_view adAnalytics;
    // For showFullVideoAD, TakeCalls appends the call's second argument, so the placement name
    // follows the method here.
    std::string_view giveUpAd;
};

constexpr Twin kTimeUp{"UIForm/Canvas_TimeUp", "Bg/AddTimeAB", "Bg/AddTimeBuy",
                       "statEvent click_timeout_ads", "showFullVideoAD fail_timeOut_Close_ads"};
constexpr Twin kRowFull{"UIForm/Canvas_OutOfBox", "Bg/ContinueAB", "Bg/ContinueBuy",
                        "statEvent click_boxout_ads", "showFullVideoAD fail_boxOut_Close_ads"};

class ContinueScreens : public testing::TestWithParam<Twin> {
protected:
    // Storing today as the day of the count keeps Open from starting a new day, which would
    // overwrite a count that a test has set. The two flags start true, so a later false shows that
    // the continue cleared them.
    ContinueScreens() {
        Prefs::SetInt("ContinueDailyFreeDay", TodayOfYear());
        world.Data().hadUIOpen = true;
        world.Data().isStopTime = true;
    }

    // Runs until the popup stands open, so that taps meet the panel at its full size. Each call
    // replaces `screen`; a pointer kept from an earlier opening should not be used after the next
    // one.
    ContinueScreen& Open() {
        screen = world.Open<ContinueScreen>(GetParam().path);
        world.Run(kOpened);
        return *screen;
    }
    bool IsOpen() const { return OutcomeWorld::IsOpen(GetParam().path); }
    // Needs an earlier Open in the same test, since `screen` is null until then.
    void Tap(std::string_view path) { world.Tap(screen->GetNode(), path); }
    /// The desktop's advertisements end after half a second; the continue follows 0.3 s later.
    void AdEnds() { world.Run(0.9); }

    OutcomeWorld world;
    ContinueScreen* screen = nullptr;
};

// No count is stored at first, and the label still shows three; one rewarded advertisement writes
// 3 - 1 = 2. The twins part at the clock: time-up sends one GetAddTime message carrying 120 and
// lets time run, while row-full sends none.
TEST_P(ContinueScreens, ARewardedAdvertisementContinuesAndCountsAgainstTheDay) {
    world.OpenHud();
    Open();
    EXPECT_EQ(screen->freeNumText->Text(), "x3");
    // Drops the calls made while opening, so that the check below sees just those of the tap.
    world.TakeCalls();
    Tap(GetParam().adButton);
    const std::vector<std::string> calls = world.TakeCalls();
    EXPECT_TRUE(OutcomeWorld::Has(calls, GetParam().adAnalytics));
    AdEnds();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Prefs::GetInt(KeyName::continue_daily_free_num), 2);
    EXPECT_FALSE(world.Data().hadUIOpen);
    if (GetParam().path == kTimeUp.path) {
        EXPECT_EQ(world.clockRestarts, std::vector<int>{120});
        EXPECT_FALSE(world.Data().isStopTime);
    } else {
        EXPECT_TRUE(world.clockRestarts.empty()) << "the row's return starts the clock";
    }
}

// A skipped advertisement must leave the screen open, clear isWathching and keep the count. The
// second half repeats the tap with a reward to show that the first attempt did not leave the
// button blocked.
TEST_P(ContinueScreens, AnAdvertisementWithoutItsRewardChangesNothingAndTheButtonWorksAgain) {
    Open();
    world.Host().SetAds(AdAnswer::Skip);
    Tap(GetParam().adButton);
    AdEnds();
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(screen->isWathching);
    // The default of 3 stands for a count that was never written: the key may still be absent
    // here, and a spent advertisement would have stored 2.
    EXPECT_EQ(Prefs::GetInt(KeyName::continue_daily_free_num, 3), 3);
    world.TakeCalls();
    world.Host().SetAds(AdAnswer::Reward);
    Tap(GetParam().adButton);
    AdEnds();
    EXPECT_FALSE(IsOpen());
}

// The price is 100, as 250 - 150 shows, so 99 is the largest amount that is still too little. The
// tap then opens the shop over the screen, takes nothing and leaves the continue screen waiting
// below.
TEST_P(ContinueScreens, CoinsContinueAtOnceOrOpenTheShopWhenTheyAreTooFew) {
    world.Data().GameGold(99);
    Open();
    world.TakeCalls();
    Tap(GetParam().coinButton);
    EXPECT_TRUE(OutcomeWorld::IsOpen(UIFormName::Canvas_Shop));
    EXPECT_TRUE(OutcomeWorld::Has(world.TakeCalls(), "statEvent show_shop_page"));
    EXPECT_EQ(world.Data().GameGold(), 99);
    EXPECT_TRUE(IsOpen());

    // Coins bought in the shop show on the counter, and the next tap continues.
    world.Data().GameGold(250);
    EXPECT_EQ(screen->GoldText->Text(), "250");
    world.Forms().CloseForm(UIFormName::Canvas_Shop);
    world.Frame();
    Tap(GetParam().coinButton);
    EXPECT_EQ(world.Data().GameGold(), 150);
    EXPECT_FALSE(IsOpen());
}

TEST_P(ContinueScreens, WhileAnAdvertisementIsPendingNoCoinsArePaidAndNothingGivesUp) {
    world.Data().GameGold(500);
    Open();
    // Hold keeps the advertisement's answer back until DeliverHeld, which leaves the screen in its
    // pending state for as long as the test needs.
    world.Host().SetAds(AdAnswer::Hold);
    Tap(GetParam().adButton);
    Tap(GetParam().coinButton);
    Tap("Bg/Close");
    EXPECT_EQ(world.Data().GameGold(), 500);
    // Five is the count that OutcomeWorld stores, so the tap on Close has taken no life.
    EXPECT_EQ(world.Data().Strength(), 5);
    EXPECT_TRUE(IsOpen());
    world.Host().DeliverHeld();
    AdEnds();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(world.Data().GameGold(), 500) << "the advertisement paid for the continue";
}

TEST_P(ContinueScreens, AnAdvertisementThatEndsAfterTheCloseChangesNothing) {
    Open();
    world.Host().SetAds(AdAnswer::Hold);
    Tap(GetParam().adButton);
    // The order matters: the answer is released while the screen is open, and the close comes
    // before any more time runs. The continue that would have followed must then neither spend the
    // day's count nor restart the clock.
    world.Host().DeliverHeld();
    world.Forms().CloseForm(GetParam().path);
    AdEnds();
    EXPECT_EQ(Prefs::GetInt(KeyName::continue_daily_free_num, 3), 3);
    EXPECT_TRUE(world.clockRestarts.empty());
}

TEST_P(ContinueScreens, GivingUpTwiceQuicklyCostsOneLifeAndRestartsAfterTheInterstitial) {
    // Level 6 gives an interstitial on giving up; the next test covers level 5, which gives none.
    Prefs::SetInt(KeyName::gameLevel, 6);
    world.OpenHud();
    Open();
    world.Host().SetAds(AdAnswer::Hold);
    world.TakeCalls();
    Tap("Bg/Close");
    // The second tap comes while the interstitial is still held. It must not take another life, so
    // 5 becomes 4 and not 3.
    Tap("Bg/Close");
    EXPECT_EQ(world.Data().Strength(), 4);
    EXPECT_TRUE(OutcomeWorld::Has(world.TakeCalls(), GetParam().giveUpAd));
    EXPECT_TRUE(IsOpen()) << "the level waits for the interstitial";
    world.Host().DeliverHeld();
    world.Run(0.6);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(world.clockRestarts.size(), 1U);
    // Checked again after the restart, because the life is paid at the tap and the delayed part
    // must not charge a second one.
    EXPECT_EQ(world.Data().Strength(), 4);
}

// Starts with a single life to cover both sides of the limit: the first give-up pays it, 1 to 0,
// and still restarts, while the second finds 0 and opens the main menu.
TEST_P(ContinueScreens, GivingUpBelowLevelSixRestartsAtOnceAndWithNoLifeGoesHome) {
    Prefs::SetInt(KeyName::gameLevel, 5);
    Prefs::SetInt(KeyName::StrengthType, kLivesRegenerating);
    world.Data().Strength(1);
    Open();
    world.TakeCalls();
    Tap("Bg/Close");
    EXPECT_EQ(world.Data().Strength(), 0);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(world.clockRestarts.size(), 1U);
    EXPECT_FALSE(OutcomeWorld::Has(world.TakeCalls(), GetParam().giveUpAd));

    world.Frame();
    Open();
    Tap("Bg/Close");
    EXPECT_TRUE(OutcomeWorld::IsOpen(UIFormName::Canvas_Main));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(world.clockRestarts.size(), 1U) << "no restart without a life";
}

// With regenerating lives a count of 0 would go home. Here the same count restarts the level and
// stays at 0 instead of falling to -1.
TEST_P(ContinueScreens, UnlimitedLivesAreNotCounted) {
    Prefs::SetInt(KeyName::StrengthType, kLivesUnlimitedForATime);
    world.Data().Strength(0);
    Open();
    Tap("Bg/Close");
    EXPECT_EQ(world.Data().Strength(), 0);
    EXPECT_EQ(world.clockRestarts.size(), 1U);
}

// With stars to lose, the first tap on Close gives nothing up. It swaps the normal view for the
// stay view inside the same form, and the real decision falls on that view's own close button.
TEST_P(ContinueScreens, EarnedStarsFirstShowTheStayView) {
    world.Data().LeveGetStar = 7;
    Prefs::SetInt(KeyName::StrengthType, kLivesRegenerating);
    world.Data().Strength(0);
    Open();
    Tap("Bg/Close");
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(screen->Stay->IsActive());
    EXPECT_FALSE(screen->normal->IsActive());
    EXPECT_EQ(screen->numberText->Text(), "x7");
    EXPECT_EQ(screen->titleText->Text(), "Don't lose your stars!");

    // With no life left, the time-up screen's stay view still restarts for free; the row-full
    // screen's goes home.
    Tap("Bg/StayClose");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(world.Data().Strength(), 0);
    const bool timeUp = GetParam().path == kTimeUp.path;
    EXPECT_EQ(world.clockRestarts.size(), timeUp ? 1U : 0U);
    EXPECT_EQ(OutcomeWorld::IsOpen(UIFormName::Canvas_Main), !timeUp);
}

// A stored 0 for today hides the advertisement button, and the two buttons that remain move to the
// heights meant for them alone.
TEST_P(ContinueScreens, TheDaysAdvertisementsSpentHideTheButton) {
    Prefs::SetInt(KeyName::continue_daily_free_num, 0);
    Open();
    EXPECT_FALSE(screen->AddTimeAB->IsActive());
    EXPECT_EQ(screen->AddTimeBuy->LocalPosition().y, ContinueScreen::kCoinButtonAloneY);
    EXPECT_EQ(screen->CloseBtn->LocalPosition().y, ContinueScreen::kCloseButtonAloneY);

    // A new day gives three again, even after none were left.
    world.Forms().CloseForm(GetParam().path);
    world.Frame();
    // The stored day must differ from today to count as a new day. On day 1 the test stores 2, and
    // on day 200 it stores 1; a fixed 1 would fail on the first day of a year.
    Prefs::SetInt("ContinueDailyFreeDay", TodayOfYear() == 1 ? 2 : 1);
    Open();
    EXPECT_TRUE(screen->AddTimeAB->IsActive());
    EXPECT_EQ(screen->freeNumText->Text(), "x3");
    EXPECT_EQ(Prefs::GetInt(KeyName::continue_daily_free_num), 3);
}

TEST_P(ContinueScreens, CoinsOfTheAdButtonArePaidAsTheyLandAndNoCloseLosesThem) {
    world.Data().GameGold(5);
    Open();
    Tap("Bg/ADSBtn");
    world.Run(0.9);
    EXPECT_TRUE(screen->goldeFlying);
    // The ten coins are recorded as owed while they fly and reach GameGold on landing, 5 + 10 =
    // 15. That record lets a close or a kill in between keep them.
    EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 10);
    Tap("Bg/Close");
    EXPECT_EQ(world.Data().Strength(), 5) << "no give-up while coins fly";
    world.Run(2.5);
    EXPECT_FALSE(screen->goldeFlying);
    EXPECT_EQ(world.Data().GameGold(), 15);
    EXPECT_EQ(screen->GoldText->Text(), "15");

    // A second flight, cut short as the screen closes: paid then, and never again.
    Tap("Bg/ADSBtn");
    world.Run(0.9);
    ASSERT_TRUE(screen->goldeFlying);
    world.Forms().CloseForm(GetParam().path);
    // Read with no frame after the close, so the close itself must settle the debt: owed falls to
    // 0 and the gold rises from 15 to 25. The run that follows outlasts the flight and would
    // expose a second payment as 35.
    EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 0);
    EXPECT_EQ(world.Data().GameGold(), 25);
    world.Run(2.5);
    EXPECT_EQ(world.Data().GameGold(), 25);
}

// A kill gives the screen no chance to pay, unlike a close. The coins must therefore still stand
// in the owed record, from which the next start can pay them.
TEST_P(ContinueScreens, AKillDuringTheCoinsFlightKeepsThemOwed) {
    Open();
    Tap("Bg/ADSBtn");
    world.Run(1.2);
    ASSERT_TRUE(screen->goldeFlying);
    world.Kill();
    EXPECT_EQ(OwedRewards::Instance().Owed(RewardKind::Coins), 10);
}

INSTANTIATE_TEST_SUITE_P(Twins, ContinueScreens, testing::Values(kTimeUp, kRowFull),
                         [](const testing::TestParamInfo<Twin>& info) {
                             // GoogleTest accepts no slash in a parameter's name, so the form's
                             // path cannot serve as one and each twin gets a short name.
                             return info.param.path == kTimeUp.path ? std::string("TimeUp")
                                                                    : std::string("RowFull");
                         });

// Uses a real board and row instead of the fixture, because the continue has to move items between
// them.
TEST(RowFullContinue, SendsEveryItemOfTheFullRowBackOntoTheBoard) {
    OutcomeWorld world;
    RegisterBoardComponents(ComponentRegistry::Instance());
    Node::Create("GamePlayRoot")->SetTag("GamePlayRoot");
    GamePlayCtrl& board = GamePlayCtrl::Intance();
    board.Init();
    PlayerDataManger& data = world.Data();
    data.GameLevel(2);
    data.LevelConfigDTO.emplace();
    // Equal bounds fix the number of kinds at seven. With three items of each kind the board holds
    // 21, the number that the last check counts.
    data.LevelConfigDTO->defaultMinProps = 7;
    data.LevelConfigDTO->defaultMaxProps = 7;
    board.SpwanItem();
    world.Run(4);

    // One item of each of the seven kinds fills the row with no triple.
    PlatformCtrl& row = *data.PlatformCtrl;
    std::vector<std::string> sent;
    for (const Ref<Node>& item : board.SpwanPoint->Children()) {
        // Items of one kind share a name. Skipping names already sent keeps three of a kind from
        // meeting in the row, where they would clear and leave it short of full.
        if (std::find(sent.begin(), sent.end(), item->Name()) != sent.end()) continue;
        if (row.ItemFly(item)) sent.push_back(item->Name());
    }
    ASSERT_EQ(sent.size(), 7U);
    world.Run(2);
    ASSERT_TRUE(row.BannerCheckOutOfBox());

    // The loss banner opens the screen when it has shown.
    data.GameGold(100);
    // Stops as soon as the screen opens and gives up after 600 frames, so a banner that never
    // leads to it fails the check below instead of hanging the test.
    for (int frame = 0; frame < 600 && !OutcomeWorld::IsOpen(UIFormName::Canvas_OutOfBox);
         ++frame) {
        world.Frame();
    }
    auto* screen = OutcomeWorld::Forms().GetForm<OutOfBoxCtrl>(UIFormName::Canvas_OutOfBox);
    ASSERT_NE(screen, nullptr);
    world.Run(test::kOpened);
    world.Tap(screen->GetNode(), "Bg/ContinueBuy");
    // The gold was set to exactly the price, so 100 - 100 leaves 0.
    EXPECT_EQ(data.GameGold(), 0);
    world.Run(4);
    EXPECT_TRUE(row.AllPlaceGame.empty());
    EXPECT_FALSE(row.isRetracting);
    int free = 0;
    for (const Ref<Node>& item : board.SpwanPoint->Children()) {
        // Seven of the 21 items had gone to the row. One that came back still marked as used would
        // not be counted, leaving at most 20.
        if (!item->GetComponent<PointCtrl>()->hadUse) ++free;
    }
    EXPECT_EQ(free, 21) << "all three of each kind are on the board again";
}

}  // namespace
}  // namespace plume
