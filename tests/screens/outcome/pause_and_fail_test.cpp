// The pause popup's resume, free restart, home for a life and switches, and the two
// level-failed popups' restarts.

#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/sprite_image.h"
#include "engine/scene/node.h"
#include "screens/outcome/level_failed_screens.h"
#include "screens/outcome/pause_screen.h"
#include "outcome_world.h"

namespace plume {
namespace {

using test::kOpened;
using test::OutcomeWorld;

// The value of StrengthType under which going home from the pause costs a life.
constexpr int kLivesRegenerating = 3;
// The value under which the same way home leaves the count as it is.
constexpr int kLivesUnlimitedForATime = 2;

class Pause : public testing::Test {
protected:
    Pause() {
        hud = &world.OpenHud();
        world.Data().pause_open = true;
        world.Data().eliminating = true;
        screen = world.Open<PuseCtrl>(UIFormName::Canvas_Puse);
        world.Run(kOpened);
    }
    bool IsOpen() const { return OutcomeWorld::IsOpen(UIFormName::Canvas_Puse); }
    // The state that resume, restart and home must all leave behind. A flag left true would keep
    // the level held after the popup has gone.
    void ExpectClockReleased() {
        EXPECT_FALSE(IsOpen());
        EXPECT_FALSE(world.Data().isStopTime);
        EXPECT_FALSE(world.Data().pause_open);
        EXPECT_FALSE(world.Data().eliminating);
    }

    OutcomeWorld world;
    test::HudStandIn* hud = nullptr;
    PuseCtrl* screen = nullptr;
};

// The fixture never sets isStopTime, so the true value comes from the popup's opening. Resuming
// sends no GetAddTime message, which is what sets it apart from a restart.
TEST_F(Pause, HoldsTheClockAndResumeLetsItRun) {
    EXPECT_TRUE(world.Data().isStopTime);
    world.Tap(screen->GetNode(), "Bg/Close");
    ExpectClockReleased();
    EXPECT_TRUE(world.clockRestarts.empty());
}

TEST_F(Pause, RestartIsFreeAndStartsANewClockWithNoStars) {
    world.Data().LeveGetStar = 4;
    world.Tap(screen->GetNode(), "Bg/Restart");
    ExpectClockReleased();
    EXPECT_EQ(world.Data().Strength(), 5);
    EXPECT_EQ(world.clockRestarts.size(), 1U);
    EXPECT_EQ(world.Data().LeveGetStar, 0);
    // Exactly one report, with the value 0: the in-level label is told of the reset and does not
    // keep showing 4.
    EXPECT_EQ(hud->stars, std::vector<int>{0});
}

struct HomeCase {
    int livesState;
    int lives;
    int livesAfter;
};

// Pause already derives from testing::Test, so WithParamInterface adds the parameter without a
// second Test base. The plain TEST_F cases can go on using Pause itself.
class PauseHome : public Pause, public testing::WithParamInterface<HomeCase> {};

TEST_P(PauseHome, CostsALifeUnlessTheyAreUnlimitedAndOnlyOneForADoubleTap) {
    Prefs::SetInt(KeyName::StrengthType, GetParam().livesState);
    world.Data().Strength(GetParam().lives);
    PointerEventData tap;
    // Calls the handler directly, with no frame between the two calls, as the hardest form of a
    // double tap. With 3 regenerating lives the result must be 2, not 1.
    screen->HomeBtnOnclicke(tap);
    screen->HomeBtnOnclicke(tap);
    world.Frame();
    ExpectClockReleased();
    EXPECT_EQ(world.Data().Strength(), GetParam().livesAfter);
    EXPECT_TRUE(OutcomeWorld::IsOpen(UIFormName::Canvas_Main));
}

// The last case has no life to pay: the count stays at 0 instead of going negative, and the player
// still gets home.
INSTANTIATE_TEST_SUITE_P(Lives, PauseHome,
                         testing::Values(HomeCase{kLivesRegenerating, 3, 2},
                                         HomeCase{kLivesUnlimitedForATime, 3, 3},
                                         HomeCase{kLivesRegenerating, 0, 0}));

// The stored settings are inverted: 0 means on and 1 means off. The first tap therefore moves
// sound from 0 to 1 and sends the event for switching off, and the second tap sends no such event.
TEST_F(Pause, TheSwitchesFlipTheirSettingsAndPictures) {
    const auto sprite = [&](std::string_view path) {
        return screen->GetNode().Require<SpriteImage>(path)->GetSprite();
    };
    // Taken before the first tap as the reference picture: it must differ once sound is off and
    // match again when it is back on.
    const auto soundOn = sprite("Bg/SoundBtn");
    world.TakeCalls();
    world.Tap(screen->GetNode(), "Bg/SoundBtn");
    EXPECT_EQ(world.Data().SoundOnOff(), 1);
    EXPECT_NE(sprite("Bg/SoundBtn"), soundOn);
    EXPECT_TRUE(OutcomeWorld::Has(world.TakeCalls(), "statEvent click_pause_sound_off"));
    world.Tap(screen->GetNode(), "Bg/SoundBtn");
    EXPECT_EQ(world.Data().SoundOnOff(), 0);
    EXPECT_EQ(sprite("Bg/SoundBtn"), soundOn);
    EXPECT_FALSE(OutcomeWorld::Has(world.TakeCalls(), "statEvent click_pause_sound_off"));

    world.Tap(screen->GetNode(), "Bg/MusicBtn");
    world.Tap(screen->GetNode(), "Bg/DongBtn");
    EXPECT_EQ(world.Data().MusicOnOff(), 1);
    EXPECT_EQ(world.Data().DongOnOff(), 1);
    EXPECT_TRUE(IsOpen());
}

/// A failed level's restart from either popup, at a level, and whether an interstitial follows.
struct FailCase {
    std::string_view path;
    std::string_view button;
    int level;
    // Expected to be true from level 3 on, whichever popup is used.
    bool interstitial;
};

class FailedLevel : public testing::TestWithParam<FailCase> {
protected:
    OutcomeWorld world;
};

TEST_P(FailedLevel, RestartsWithoutALifeAndAnInterstitialFromLevelThree) {
    Prefs::SetInt(KeyName::gameLevel, GetParam().level);
    // Must come before the form is opened, so that the continue screen below the popup is built
    // from the bare template.
    OutcomeWorld::StandIn(UIFormName::Canvas_TimeUp, "ContinueScreenStandIn");
    world.Open<test::ContinueScreenStandIn>(UIFormName::Canvas_TimeUp);
    // Opened as a plain CUIForm because the path, and with it the screen's type, changes with the
    // parameter.
    CUIForm* form = OutcomeWorld::Forms().OpenForm(GetParam().path, false, true, false);
    ASSERT_NE(form, nullptr);
    world.Run(kOpened);
    world.TakeCalls();
    world.Tap(form->GetNode(), GetParam().button);
    EXPECT_FALSE(OutcomeWorld::IsOpen(GetParam().path));
    EXPECT_EQ(world.clockRestarts.size(), 1U);
    EXPECT_EQ(world.Data().Strength(), 5);
    EXPECT_EQ(OutcomeWorld::Has(world.TakeCalls(), "showFullVideoAD fail_ads"),
              GetParam().interstitial);
    EXPECT_EQ(OutcomeWorld::IsOpen(UIFormName::Canvas_TimeUp),
              GetParam().path == UIFormName::Canvas_Fail)
        << "only the popup for staying closes the continue screens";
}

// Levels 2 and 3 lie on either side of the limit for the interstitial, and each popup is tried at
// both.
INSTANTIATE_TEST_SUITE_P(
    Popups, FailedLevel,
    testing::Values(FailCase{UIFormName::Canvas_Fail, "Bg/RestatrBtn", 2, false},
                    FailCase{UIFormName::Canvas_Fail, "Bg/RestatrBtn", 3, true},
                    FailCase{UIFormName::Canvas_FailToStay, "Bg/CloseBtn", 2, false},
                    FailCase{UIFormName::Canvas_FailToStay, "Bg/CloseBtn", 3, true}));

TEST(FailedLevelHome, GoesHomeForNoLifeAndEachButtonActsOnceAfterAReopen) {
    OutcomeWorld world;
    // Two openings and closings come first. A button that gained one more handler at each opening
    // would act three times on the third, and clockRestarts would hold 3 entries instead of 1.
    for (int opening = 0; opening < 2; ++opening) {
        world.Open<FailCtrl>(UIFormName::Canvas_Fail);
        world.Run(kOpened);
        OutcomeWorld::Forms().CloseForm(UIFormName::Canvas_Fail);
        world.Frame();
    }
    auto* screen = world.Open<FailCtrl>(UIFormName::Canvas_Fail);
    world.Run(kOpened);
    world.Tap(screen->GetNode(), "Bg/RestatrBtn");
    EXPECT_EQ(world.clockRestarts.size(), 1U);

    // The restart closed the popup, so it is opened anew and the pointer replaced before the home
    // button is tried.
    screen = world.Open<FailCtrl>(UIFormName::Canvas_Fail);
    world.Run(kOpened);
    world.Tap(screen->GetNode(), "Bg/PlayBtn");
    EXPECT_TRUE(OutcomeWorld::IsOpen(UIFormName::Canvas_Main));
    // Neither the restart nor the way home took a life from the five that the world stores.
    EXPECT_EQ(world.Data().Strength(), 5);
}

}  // namespace
}  // namespace plume
