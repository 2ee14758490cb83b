// The main menu's home page: what an opening shows and resets, the play button with and without
// lives, the tabs and the page they show, the greeting of a new day, coins that are owed until
// their flight lands, and nothing of a closed menu that runs on.

#include "screens/menu/main_menu.h"

#include <algorithm>
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "framework/events/event_dispatcher.h"
#include "screens/shop/offer_screen.h"
#include "menu_world.h"

namespace plume {
namespace {

using test::MenuWorld;

// Counts exact matches of the whole name. The tests use it where other events may lie in between
// and only one name matters.
int Count(const std::vector<std::string>& events, std::string_view name) {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

TEST(MainMenu, OpensOnTheHomePageWithTheLevelCoinsStarsAndChests) {
    MenuWorld world;
    // Set as if the last session had ended inside a level, so the 0 expected below can only come
    // from the opening of the menu.
    Prefs::SetInt(KeyName::OnGameQuit, 1);
    world.Data().GameLevel(4);
    world.Data().GameGold(230);
    world.Data().Star(41);
    world.Data().TaskStar(12);
    // The level's form is open first, which shows that the menu closes it.
    world.Forms().OpenForm(UIFormName::Canvas_Touch, false, true, false);
    MainUiFormCtrl* menu = world.OpenMenu();
    ASSERT_NE(menu, nullptr);

    EXPECT_EQ(Prefs::GetInt(KeyName::OnGameQuit), 0) << "the player is no longer inside a level";
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_Touch));
    EXPECT_EQ(MenuWorld::Text("Bg/Home/PlayBtn/LevelText"), "Level 4");
    EXPECT_EQ(MenuWorld::Text("Tab/Top/GoldeBg/Text"), "230");
    EXPECT_EQ(MenuWorld::Text("Tab/Top/StarBg/Text"), "41");
    // The counter shows levels passed, one less than the current level: at level 4 that is 3 of
    // the first target, 5. The bar is filled to the same share, 3 / 5 * 151 = 90.6.
    EXPECT_EQ(MenuWorld::Text("Bg/Home/LevleRewardBg/TagText"), "3/5");
    // The star target is asked of the menu, because this test leaves the built-in reward table in
    // place and does not fix the number itself.
    EXPECT_EQ(MenuWorld::Text("Bg/Home/StarRewardBg/TagText"),
              "12/" + std::to_string(menu->NeedStar()));
    EXPECT_NEAR(MenuWorld::Of("Bg/Home/LevleRewardBg/prossbg/pross").SizeDelta().x, 3 / 5.F * 151,
                0.01);
    EXPECT_FALSE(MenuWorld::Of("Bg/Home/LevleRewardBg/Lguang").IsActiveSelf());
    EXPECT_FALSE(MenuWorld::Of("LoadMask").IsActiveSelf());
    EXPECT_EQ(MenuWorld::Of("Bg").LocalPosition().x, MainUiFormCtrl::kHomePageX);
    ASSERT_NE(menu->BottomBar(), nullptr);
    EXPECT_EQ(menu->BottomBar()->TabType(), MainTabType::Home);
    EXPECT_EQ(Count(world.Events(), "show_home_page"), 1);

    world.Data().GameGold(231);
    // Read without a frame in between: the label changes as the balance is set.
    EXPECT_EQ(MenuWorld::Text("Tab/Top/GoldeBg/Text"), "231") << "the counter follows the coins";
}

// With no lives left, play starts in the states 1 and 2 and is refused in 0 and 3. With a life
// left the state does not matter. A banner is asked for when a level from 8 on starts, as the pair
// of 7 and 8 shows, but not for a player who has removed the advertisements.
TEST(MainMenu, PlayStartsTheLevelUnlessNoLifeIsLeftAndLivesAreNotUnlimited) {
    const struct {
        int lives;
        int livesState;
        int level;
        bool removedAds;
        bool starts;
        bool banner;
    } cases[] = {
        {0, 0, 3, false, false, false}, {0, 3, 3, false, false, false},
        {0, 1, 3, false, true, false},  {0, 2, 3, false, true, false},
        {2, 3, 7, false, true, false},  {2, 3, 8, false, true, true},
        {5, 0, 8, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "lives " << c.lives << ", state " << c.livesState << ", level " << c.level);
        MenuWorld world;
        world.Data().Strength(c.lives);
        Prefs::SetInt(KeyName::StrengthType, c.livesState);
        world.Data().GameLevel(c.level);
        world.OpenMenu();
        world.Data().IsRemoveAdsUser = c.removedAds;
        world.Events();
        world.Tap(MenuWorld::Of("Bg/Home/PlayBtn"));

        // The two outcomes exclude each other: either the level's form replaces the menu, or the
        // menu stays and the popup for more lives opens.
        EXPECT_EQ(world.IsOpen(UIFormName::Canvas_Touch), c.starts);
        EXPECT_EQ(world.IsOpen(UIFormName::Canvas_Main), !c.starts);
        EXPECT_EQ(world.IsOpen(UIFormName::Canvas_MoreLives), !c.starts);
        EXPECT_EQ(world.Data().Strength(), c.lives) << "no life is taken as a level starts";
        EXPECT_EQ(!world.Calls("showBannerAds").empty(), c.banner);
        // Set back by hand, so that a case with the advertisements removed does not colour the
        // ones after it.
        world.Data().IsRemoveAdsUser = false;
    }
}

TEST(MainMenu, TheTabsMoveThePagesAndTheCoinCounterLeadsToTheShop) {
    MenuWorld world;
    MainUiFormCtrl* menu = world.OpenMenu();
    world.Events();
    world.Tap(MenuWorld::Of("Tab/Bottom/Shop"));
    world.Run(0.4);
    // The second tap lands on the tab that is already chosen. It moves nothing but is still
    // reported, hence the counts of 2.
    world.Tap(MenuWorld::Of("Tab/Bottom/Shop"));
    world.Run(0.4);
    const std::vector<std::string> twice = world.Events();
    EXPECT_EQ(Count(twice, "click_home_shop"), 2) << "reported at each tap";
    EXPECT_EQ(Count(twice, "show_shop_page"), 2);
    EXPECT_EQ(MenuWorld::Of("Bg").LocalPosition().x, MainUiFormCtrl::kShopPageX);
    EXPECT_NEAR(MenuWorld::Of("Tab/Bottom/select_img").LocalPosition().x, -250, 0.5);

    world.Tap(MenuWorld::Of("Tab/Bottom/Rank"));
    world.Run(0.6);
    EXPECT_EQ(MenuWorld::Of("Bg").LocalPosition().x, MainUiFormCtrl::kRankPageX);
    EXPECT_NEAR(MenuWorld::Of("Tab/Bottom/select_img").LocalPosition().x, 250, 0.5);
    // The chosen tab's icon stands raised by 16.5, and the one left behind has gone back to 0.
    EXPECT_NEAR(MenuWorld::Of("Tab/Bottom/Rank/icon").LocalPosition().y, 16.5, 0.01);
    EXPECT_NEAR(MenuWorld::Of("Tab/Bottom/Shop/icon").LocalPosition().y, 0, 0.01);
    EXPECT_EQ(Count(world.Events(), "click_home_rank"), 1);

    world.Tap(MenuWorld::Of("Tab/Bottom/Home"));
    world.Run(0.4);
    EXPECT_EQ(MenuWorld::Of("Bg").LocalPosition().x, MainUiFormCtrl::kHomePageX);
    // The counter takes the player to the same page as the shop tab. It must report the page shown
    // but not a click on the tab, so that the two ways in can be told apart.
    world.Tap(MenuWorld::Of("Tab/Top/GoldeBg"));
    world.Run(0.4);
    EXPECT_EQ(menu->BottomBar()->TabType(), MainTabType::Shop);
    EXPECT_EQ(MenuWorld::Of("Bg").LocalPosition().x, MainUiFormCtrl::kShopPageX);
    const std::vector<std::string> counter = world.Events();
    EXPECT_EQ(Count(counter, "click_home_shop"), 0) << "the counter is not the tab";
    EXPECT_EQ(Count(counter, "show_shop_page"), 1);

    // While coins fly the tabs do nothing.
    EventDispatcher::Dispatch(KeyName::AddGoldAnimShow, 40);
    world.Tap(MenuWorld::Of("Tab/Bottom/Home"));
    world.Run(0.4);
    EXPECT_EQ(menu->BottomBar()->TabType(), MainTabType::Shop);
    EXPECT_EQ(MenuWorld::Of("Bg").LocalPosition().x, MainUiFormCtrl::kShopPageX);
}

// Follows coins through the three ways in which they can be paid: the landing of their flight, the
// closing of the menu and the start after a kill. Each amount is recorded as owed first and is
// struck off when paid, so the balance runs through 5, 8035, 8105 and 8150 with nothing paid
// twice.
TEST(MainMenu, CoinsAreOwedAsTheyAreEarnedAndPaidWhenTheirFlightLandsOrTheMenuCloses) {
    MenuWorld world;
    MainUiFormCtrl* menu = world.OpenMenu();
    world.Data().GameGold(5);
    menu->AddGoldAnimShow(8000);
    // The second flight starts while the first is in the air. The debts add up to 8030, and
    // neither flight replaces the other.
    menu->AddGoldAnimShow(30);
    EXPECT_TRUE(menu->GoldeFlying());
    EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 8030) << "on the disk before anything flies";
    world.Tap(MenuWorld::Of("Bg/Home/PlayBtn"));
    EXPECT_TRUE(world.IsOpen(UIFormName::Canvas_Main)) << "no level starts while coins fly";

    world.Run(2.2);
    EXPECT_EQ(world.Data().GameGold(), 5 + 8000 + 30) << "each flight pays what it carried";
    EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 0);
    EXPECT_FALSE(menu->GoldeFlying());
    EXPECT_EQ(MenuWorld::Text("Tab/Top/GoldeBg/Text"), "8035");

    // A flight cut short by the menu's closing is paid by the close.
    menu->AddGoldAnimShow(70);
    world.Frame();
    world.Forms().CloseForm(UIFormName::Canvas_Main);
    // Checked straight after the close, with no frame in between, so the payment is part of
    // closing and does not wait for a later update.
    EXPECT_EQ(world.Data().GameGold(), 8105);
    world.Run(2.5);
    EXPECT_EQ(world.Data().GameGold(), 8105) << "and not again when it would have landed";

    // A kill mid-flight leaves the coins owed; the next start pays them.
    world.OpenMenu()->AddGoldAnimShow(45);
    world.Frame();
    world.KillAndRestart();
    EXPECT_EQ(world.Data().GameGold(), 8150);
}

// Opens the menu three times: with no day remembered, again on the same day, and with another day
// remembered. The offer is expected at the third alone. A chest is ready throughout, which shows
// both that it opens when there is no offer and that it waits when there is one.
TEST(MainMenu, ANewDayGreetsAReturningPlayerWithTheOfferAndTheChestsWaitForIt) {
    MenuWorld world;
    // With no day remembered the player counts as new: the day is stored, but there is no greeting
    // and no mark of an old user.
    Prefs::Remove("user_login_day");
    world.Data().GameLevel(6);  // the first level chest is ready
    world.OpenMenu();
    world.Run(0.4);
    EXPECT_EQ(Prefs::GetInt("user_login_day"), TodayOfYear());
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_SpecialOffer1)) << "not on the first day ever";
    EXPECT_FALSE(Prefs::Has("IS_OLD_USER"));
    EXPECT_TRUE(world.IsOpen(UIFormName::Canvas_MainBoxOpenAuto));
    world.Forms().CloseForm(UIFormName::Canvas_MainBoxOpenAuto);
    world.Forms().CloseForm(UIFormName::Canvas_Main);
    // The closed forms get a frame to go, so the next opening starts afresh.
    world.Frame();

    world.OpenMenu();
    world.Run(0.4);
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_SpecialOffer1)) << "nor twice on one day";
    world.Forms().CloseForm(UIFormName::Canvas_MainBoxOpenAuto);
    world.Forms().CloseForm(UIFormName::Canvas_Main);
    world.Frame();

    // Any day other than today will do. It is normally yesterday's number, but on day 1 that would
    // be 0, which is no day of the year, so 2 is used.
    Prefs::SetInt("user_login_day", TodayOfYear() == 1 ? 2 : TodayOfYear() - 1);
    world.OpenMenu();
    world.Run(1);
    auto* offer = world.Forms().GetForm<SpecChriOfferFromCtrl>(UIFormName::Canvas_SpecialOffer1);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->remask2, "auto_pop");
    EXPECT_EQ(Prefs::GetInt("IS_OLD_USER"), 1);
    // A full second has passed, well beyond the 300 ms at which the chest would have opened, so it
    // is the offer that holds it back.
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_MainBoxOpenAuto)) << "the chest waits";
    world.Forms().CloseForm(UIFormName::Canvas_SpecialOffer1);
    world.Run(0.6);
    EXPECT_TRUE(world.IsOpen(UIFormName::Canvas_MainBoxOpenAuto)) << "until the offer goes";
}

TEST(MainMenu, AQuickTapOnPlayLeavesNoChestToOpenOverTheLevel) {
    // The chest check is due 300 ms after the opening; the tap lands before it and on its frame.
    for (int frames = 12; frames <= 16; ++frames) {
        SCOPED_TRACE(frames);
        MenuWorld world;
        // At level 6 the first chest is ready, so there is something that could open over the
        // level. The five lives let the play button start it.
        world.Data().GameLevel(6);
        world.Data().Strength(5);
        world.OpenMenu();
        world.Frames(frames);
        world.Tap(MenuWorld::Of("Bg/Home/PlayBtn"));
        ASSERT_TRUE(world.IsOpen(UIFormName::Canvas_Touch));
        // Runs well past the time at which the chest check was due, so a check left over from the
        // closed menu would have shown itself.
        world.Run(1);
        EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_MainBoxOpenAuto));
        EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_Main));
    }
}

TEST(MainMenu, TheRemoveAdsButtonBuysTheRemovalAndGoesAway) {
    MenuWorld world;
    world.OpenMenu();
    world.Tap(MenuWorld::Of("Bg/Home/AD"));
    // The purchase is answered by the host after a delay, and the button goes away once that
    // answer has come.
    world.Run(DesktopHost::kAnswerDelaySeconds + 0.1);
    EXPECT_TRUE(world.Data().IsRemoveAdsUser);
    EXPECT_FALSE(MenuWorld::Of("Bg/Home/AD").IsActiveSelf());
    EXPECT_TRUE(world.IsOpen(UIFormName::Canvas_Toast));

    // A menu opened anew must hide the button from the player's data, since its template knows
    // nothing of the purchase.
    world.Forms().CloseForm(UIFormName::Canvas_Main);
    world.Frame();
    world.OpenMenu();
    EXPECT_FALSE(MenuWorld::Of("Bg/Home/AD").IsActiveSelf()) << "nor comes back";
}

}  // namespace
}  // namespace plume
