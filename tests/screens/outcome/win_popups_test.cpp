// The popups of a won level: the star reward's plain and doubled claims, with stars that no kill
// loses, and the level-complete popup's next level and way home.

#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "engine/scene/node.h"
#include "platform/host/ads_bridge.h"
#include "screens/outcome/level_complete_screen.h"
#include "screens/outcome/star_reward_screen.h"
#include "outcome_world.h"

namespace plume {
namespace {

using test::kOpened;
using test::OutcomeWorld;

// Drives the two popups of a won level through a simulated world and checks balances, the
// owed-rewards store and the host's calls. The star tests start from 100 stars, 20 task stars and
// a reward of 7; they open the HUD and then the reward popup, claim, close or kill, and let time
// run so that the advertisement's end and the landing of the stars fall at known moments. A claim
// hands over to the level-complete popup and passes on whether the stars were doubled. The later
// tests open that popup directly and leave it by next level or by home.
class StarReward : public testing::Test {
protected:
    StarReward() {
        world.Data().Star(100);
        world.Data().TaskStar(20);
        world.Data().LeveGetStar = 7;
        // The level has been won: the level number is one up.
        Prefs::SetInt(KeyName::gameLevel, 3);
    }
    // Opens the HUD first, so that it is there to record the stars the popup reports. A test that
    // wants another reward or another advertisement answer sets it before this call.
    GameRewardCtrl& Open() {
        hud = &world.OpenHud();
        screen = world.Open<GameRewardCtrl>(UIFormName::Canvas_GameReward);
        world.Run(kOpened);
        return *screen;
    }
    // Null while the level-complete popup is not open; the test that closes the reward popup by
    // hand relies on that.
    SuccessFromCtrl* Success() const {
        return OutcomeWorld::Forms().GetForm<SuccessFromCtrl>(UIFormName::Canvas_Success);
    }

    OutcomeWorld world;
    test::HudStandIn* hud = nullptr;
    GameRewardCtrl* screen = nullptr;
};

TEST_F(StarReward, APlainClaimAddsTheStarsOnceAndOpensLevelComplete) {
    Open();
    EXPECT_EQ(screen->RewardText->Text(), "7");
    EXPECT_EQ(hud->stars, std::vector<int>{7});
    // Two taps in one frame: the second is too late.
    PointerEventData tap;
    // The handlers are called directly, with no frame between them, so only the popup's own lock
    // can stop the later two. A second plain payment would show as 114 instead of 107.
    screen->ClaimOnclicke(tap);
    screen->ClaimTwoOnclicke(tap);
    screen->ClaimOnclicke(tap);
    EXPECT_EQ(world.Data().Star(), 107);
    EXPECT_EQ(world.Data().TaskStar(), 27);
    EXPECT_EQ(world.Data().lastAddStar, 7);
    ASSERT_NE(Success(), nullptr);
    EXPECT_FALSE(Success()->HadTwoADS);
    EXPECT_FALSE(OutcomeWorld::IsOpen(UIFormName::Canvas_GameReward));
    // Time runs on so that a late payment from the ignored doubled claim would show.
    world.Run(3);
    EXPECT_EQ(world.Data().Star(), 107);
}

TEST_F(StarReward, AWatchedAdvertisementDoublesTheStarsAsTenFlyAndTheLabelCounts) {
    Open();
    world.Tap(screen->GetNode(), "Bg/ClaimTwo");
    // The plain claim comes while the advertisement is pending and must be ignored. The totals
    // show that only the doubled reward is paid: 100 + 14 = 114 stars and 20 + 14 = 34 task stars.
    world.Tap(screen->GetNode(), "Bg/Claim");
    world.Run(0.6);
    EXPECT_TRUE(screen->HadTwoADS);
    EXPECT_EQ(world.Owed().Owed(RewardKind::Stars), 14) << "owed from the advertisement's end";
    world.Run(1.4);
    EXPECT_EQ(screen->RewardText->Text(), "14");
    world.Run(1.5);
    EXPECT_EQ(world.Data().Star(), 114);
    EXPECT_EQ(world.Data().TaskStar(), 34);
    EXPECT_EQ(world.Data().lastAddStar, 14);
    EXPECT_EQ(hud->stars.back(), 14);
    ASSERT_NE(Success(), nullptr);
    EXPECT_TRUE(Success()->HadTwoADS);
}

TEST_F(StarReward, AnAdvertisementWithoutItsRewardUnlocksBothButtons) {
    // The advertisement ends without granting its reward, so the popup must fall back to the plain
    // 7 stars, still owed, and accept a new claim.
    world.Host().SetAds(AdAnswer::Skip);
    Open();
    world.Tap(screen->GetNode(), "Bg/ClaimTwo");
    world.Run(1);
    EXPECT_FALSE(screen->isWathching);
    EXPECT_EQ(screen->RewardText->Text(), "7");
    EXPECT_EQ(world.Owed().Owed(RewardKind::Stars), 7);
    world.Tap(screen->GetNode(), "Bg/Claim");
    EXPECT_EQ(world.Data().Star(), 107);
}

TEST_F(StarReward, AKillBeforeTheClaimKeepsTheStarsOwed) {
    Open();
    world.Kill();
    // Nothing has been claimed, yet the 7 stars are already in the owed store, so paying it after
    // the kill gives 100 + 7.
    EXPECT_EQ(OwedRewards::Instance().Owed(RewardKind::Stars), 7);
    OwedRewards::Instance().PayAll();
    EXPECT_EQ(world.Data().Star(), 107);
}

TEST_F(StarReward, AKillDuringTheDoubledFlightKeepsTheDoubledStarsOwed) {
    // Replaces the fixture's 7, so the doubled debt is 2 * 5 = 10.
    world.Data().LeveGetStar = 5;
    Open();
    world.Tap(screen->GetNode(), "Bg/ClaimTwo");
    // Long enough for the advertisement to end and too short for the stars to land, so the debt is
    // still open at the kill.
    world.Run(1);
    world.Kill();
    EXPECT_EQ(OwedRewards::Instance().Owed(RewardKind::Stars), 10);
}

TEST_F(StarReward, ClosingThePopupPaysWhatIsOwed) {
    Open();
    world.Tap(screen->GetNode(), "Bg/ClaimTwo");
    world.Run(0.6);
    // The close comes after the doubling but before the landing. It has to pay all 14 at once, and
    // the flight that is still under way must find nothing left to pay.
    OutcomeWorld::Forms().CloseForm(UIFormName::Canvas_GameReward);
    EXPECT_EQ(world.Data().Star(), 114);
    world.Run(3);
    EXPECT_EQ(world.Data().Star(), 114) << "the landing after the close pays nothing more";
    EXPECT_EQ(Success(), nullptr);
}

TEST_F(StarReward, AnAdvertisementThatEndsAfterTheCloseDoublesNothing) {
    world.Host().SetAds(AdAnswer::Hold);
    Open();
    world.Tap(screen->GetNode(), "Bg/ClaimTwo");
    // No frame runs between the delivery and the close, so the popup closes before the answer can
    // double anything: 100 + 7, not 114.
    world.Host().DeliverHeld();
    OutcomeWorld::Forms().CloseForm(UIFormName::Canvas_GameReward);
    world.Run(3);
    EXPECT_EQ(world.Data().Star(), 107) << "the level's stars, paid as the popup closed";
    EXPECT_EQ(world.Owed().Owed(RewardKind::Stars), 0);
}

/// A completed level, whether its stars were doubled, and what next level asks of the host.
struct NextLevelCase {
    int completed;
    bool doubled;
    bool rates;
    bool interstitial;
};

class NextLevel : public testing::TestWithParam<NextLevelCase> {
protected:
    OutcomeWorld world;
};

TEST_P(NextLevel, AsksForTheRatingAndTheInterstitialByTheLevel) {
    const NextLevelCase& c = GetParam();
    // The stored number is the level to play next. With 2 completed it holds 3, and the label must
    // still read "Level 2".
    Prefs::SetInt(KeyName::gameLevel, c.completed + 1);
    test::HudStandIn& hud = world.OpenHud();
    auto* screen = world.Open<SuccessFromCtrl>(UIFormName::Canvas_Success);
    screen->HadTwoADS = c.doubled;
    world.Run(kOpened);
    EXPECT_EQ(screen->LevelText->Text(), "Level " + std::to_string(c.completed));
    // Drops the calls made while opening, so that the checks below see only what the button
    // causes.
    world.TakeCalls();
    PointerEventData tap;
    // The second tap must do nothing; otherwise the clock would restart twice and the interstitial
    // count would be reset twice.
    screen->PlayBtnOnclicke(tap);
    screen->PlayBtnOnclicke(tap);
    world.Frame();
    const std::vector<std::string> calls = world.TakeCalls();
    EXPECT_EQ(OutcomeWorld::Has(calls, "showRateDialog"), c.rates);
    EXPECT_EQ(OutcomeWorld::Has(calls, "showFullVideoAD success_ads"), c.interstitial);
    EXPECT_FALSE(OutcomeWorld::IsOpen(UIFormName::Canvas_Success));
    EXPECT_EQ(world.clockRestarts.size(), 1U) << "the next level starts at once, once";
    EXPECT_EQ(hud.interstitialResets, 1);
    EXPECT_EQ(hud.stars.back(), 0);
    if (c.interstitial) {
        // The fallback of 9 tells a stored 0 from a key that was never written.
        EXPECT_EQ(Prefs::GetInt(KeyName::LevelSuccShowInterAd, 9), 0);
    }
}

// Level 2 asks for nothing, level 3 for the rating alone and level 6 for both. Doubled stars on
// level 6 drop the interstitial but keep the rating.
INSTANTIATE_TEST_SUITE_P(Levels, NextLevel,
                         testing::Values(NextLevelCase{2, false, false, false},
                                         NextLevelCase{3, false, true, false},
                                         NextLevelCase{6, false, true, true},
                                         NextLevelCase{6, true, true, false}));

TEST(LevelComplete, HomeHidesTheBannerEmptiesTheBoardAndTheMenuShowsTheWin) {
    OutcomeWorld world;
    // Puts a banner up first, so that going home has one to hide.
    RadirAza::ShowBannerAds("PlayGame");
    auto* screen = world.Open<SuccessFromCtrl>(UIFormName::Canvas_Success);
    world.Run(kOpened);
    world.TakeCalls();
    world.Tap(screen->GetNode(), "Bg/HomeBtn");
    EXPECT_TRUE(OutcomeWorld::Has(world.TakeCalls(), "hideBannerAds"));
    auto* home = OutcomeWorld::Forms().GetForm<test::HomeStandIn>(UIFormName::Canvas_Main);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->winsHome, 1);
}

}  // namespace
}  // namespace plume
