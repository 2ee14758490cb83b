// The more-lives popup: a life for each advertisement up to the day's ten, five for 500 coins or
// the shop, and what adding lives tells the lives manager.

#include "screens/shop/more_lives.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "engine/storage/preferences.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "ui/forms/form_names.h"
#include "screens/shop/shop_screen.h"
#include "shop_world.h"

namespace plume {
namespace {

// Checks the more-lives popup's two sources of lives, advertisements and coins, against the
// balances, the day's counter and the stored state of regeneration, which this value stands for.
// The fixture puts a counting listener in place of the lives manager, so that a test can see how
// often the popup asks for a redraw. An advertisement's life passes through the owed store: it is
// owed when the advertisement ends and added after a further delay, or sooner if the popup closes.
constexpr int kRegenerating = 3;

/// The lives manager as the popup sees it: it counts the redraws of the lives widget.
class CountingLives final : public StrengthListener {
public:
    // Keeps a reference, not a copy, so the counter must outlive this object.
    explicit CountingLives(int& shown) : m_shown(shown) {}
    void StrengthValueChange(int /*strength*/) override {}
    void IllimitedAllTimeChange() override {}
    void Check(Ref<Node> /*strengthRoot*/) override {}
    void CheckCountdown() override {}
    void ShowType() override { ++m_shown; }
    void OnClose() override {}

private:
    int& m_shown;
};

class MoreLivesTest : public ::testing::Test {
protected:
    MoreLivesTest() { world.Data().strengthMgr = std::make_unique<CountingLives>(shown); }
    // Removes the listener while the counter it refers to still exists. Members are destroyed in
    // reverse order, so the counter would otherwise go before the world does.
    ~MoreLivesTest() override { world.Data().strengthMgr.reset(); }

    MoreLivesCtr* Open() {
        popup = world.Open<MoreLivesCtr>(UIFormName::Canvas_MoreLives);
        world.Frame();
        return popup;
    }
    // The button counts as spent when its overlay node is active.
    bool Spent() const { return popup->GetNode().Require("Bg/AddOneBtn/hui")->IsActiveSelf(); }
    void Watch() {
        world.Tap(popup->GetNode(), "Bg/AddOneBtn");
        // Waits for the advertisement's answer, then for the popup's own delay before the life is
        // added, with a little to spare.
        world.Run(DesktopHost::kAnswerDelaySeconds + MoreLivesCtr::kRewardDelaySeconds + 0.1);
    }

    test::ShopWorld world;
    MoreLivesCtr* popup = nullptr;
    int shown = 0;
};

TEST_F(MoreLivesTest, TheTenthAdvertisementOfTheDayGivesALifeAndSpendsTheButton) {
    // One below the day's limit, so the next advertisement is the last that pays.
    Prefs::SetInt(KeyName::More_Live_ADS_Day_Number, 9);
    world.Data().Strength(1);
    Open();
    EXPECT_TRUE(world.Data().MoreLivesOpen);
    EXPECT_FALSE(Spent());
    Watch();
    EXPECT_EQ(world.Data().Strength(), 2);
    EXPECT_EQ(Prefs::GetInt(KeyName::More_Live_ADS_Day_Number), 10);
    EXPECT_TRUE(Spent());
    EXPECT_EQ(popup->GetNode().Require<Label>("Bg/Live/Text")->Text(), "2");

    world.Host().TakeCalls();
    // At ten the tap is still reported, but it must start no advertisement and add no life.
    Watch();
    const std::vector<HostCall> calls = world.Host().TakeCalls();
    ASSERT_EQ(calls.size(), 1U) << "only its statistic";
    EXPECT_EQ(std::get<std::string>(calls[0].arguments[0]), "click_heartpop_ads");
    EXPECT_EQ(world.Data().Strength(), 2);

    world.Tap(popup->GetNode(), "Bg/Close");
    EXPECT_FALSE(world.Data().MoreLivesOpen);
}

TEST_F(MoreLivesTest, FiveLivesCostFiveHundredCoinsOrOpenTheShop) {
    // One coin short: the tap must leave coins and lives alone and open the shop above this popup.
    world.Data().GameGold(499);
    Open();
    world.Tap(popup->GetNode(), "Bg/AddFiveBtn");
    EXPECT_EQ(world.Data().GameGold(), 499);
    EXPECT_EQ(world.Data().Strength(), 0);
    EXPECT_TRUE(world.IsOpen(UIFormName::Canvas_Shop));
    EXPECT_TRUE(world.IsOpen(UIFormName::Canvas_MoreLives)) << "under the shop";

    // A pack bought there is paid once, by the shop.
    world.Frames(2);
    world.Forms().GetForm<ShopUiFormCtrl>(UIFormName::Canvas_Shop)->OnBtnClick(3);
    world.Run(DesktopHost::kAnswerDelaySeconds + 2.5);
    // 499 + 150. If the popup underneath paid the pack too, this would be 799.
    EXPECT_EQ(world.Data().GameGold(), 649);
    world.Forms().CloseForm(UIFormName::Canvas_Shop);
    world.Frame();

    // Sets the balance to exactly the price, whatever the shop left in it.
    world.Data().GameGold(500);
    world.Tap(popup->GetNode(), "Bg/AddFiveBtn");
    EXPECT_EQ(world.Data().GameGold(), 0);
    EXPECT_EQ(world.Data().Strength(), 5);
}

TEST_F(MoreLivesTest, AddingLivesWhileRegeneratingMarksThePurchaseAndFillsPastFive) {
    world.Data().Strength(2);
    // Starts below five lives with regeneration running, the state in which added lives must also
    // leave a mark.
    Prefs::SetInt(KeyName::StrengthType, kRegenerating);
    Open();
    Watch();
    EXPECT_EQ(world.Data().Strength(), 3);
    EXPECT_EQ(Prefs::GetInt(KeyName::Add_Countdown_Buy_Strength), 1);
    // Three lives are still below five, so regeneration goes on.
    EXPECT_EQ(Prefs::GetInt(KeyName::StrengthType), kRegenerating);
    EXPECT_EQ(shown, 1);

    world.Data().GameGold(500);
    world.Tap(popup->GetNode(), "Bg/AddFiveBtn");
    // 3 + 5 = 8: bought lives are not cut off at five, and reaching five or more ends
    // regeneration.
    EXPECT_EQ(world.Data().Strength(), 8);
    EXPECT_EQ(Prefs::GetInt(KeyName::StrengthType), 0) << "full";
    EXPECT_EQ(shown, 2);

    EventDispatcher::Dispatch(KeyName::AddCountdownTimeShow, std::string("12:34"));
    EXPECT_EQ(popup->GetNode().Require<Label>("Bg/Live/TimeText")->Text(), "12:34");
}

TEST_F(MoreLivesTest, ALifeWatchedForIsGivenOnceEvenIfThePopupClosesFirst) {
    Open();
    world.Tap(popup->GetNode(), "Bg/AddOneBtn");
    // Stops between the advertisement's end and the popup's delay, where the life is owed but not
    // yet added.
    world.Run(DesktopHost::kAnswerDelaySeconds + 0.05);
    EXPECT_EQ(world.Owed().Owed(RewardKind::Lives), 1);
    world.Tap(popup->GetNode(), "Bg/Close");
    // Outlasts the rest of the delay, so a second payment after the one for the close would show
    // here.
    world.Run(1);
    EXPECT_EQ(world.Data().Strength(), 1);
    EXPECT_EQ(world.Owed().Owed(RewardKind::Lives), 0);

    Open();
    world.Host().SetAds(AdAnswer::Hold);
    world.Tap(popup->GetNode(), "Bg/AddOneBtn");
    world.Tap(popup->GetNode(), "Bg/Close");
    world.Frames(2);
    // The answer comes when the popup is closed. The life and the day's count must still both go
    // up, from 1 to 2.
    world.Host().DeliverHeld();
    world.Run(1);
    EXPECT_EQ(world.Data().Strength(), 2);
    EXPECT_EQ(Prefs::GetInt(KeyName::More_Live_ADS_Day_Number), 2);
}

}  // namespace
}  // namespace plume
