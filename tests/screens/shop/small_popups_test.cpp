// The popups that the game's flow does not open: the shuffle for an advertisement, the coin offer
// with its daily cap, and the gift of a chest row.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/sprite_image.h"
#include "engine/render/sprite_atlas.h"
#include "engine/storage/preferences.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "resources/files_in_memory.h"
#include "ui/forms/base_ui_form.h"
#include "ui/forms/form_names.h"
#include "screens/screen_links.h"
#include "screens/shop/coin_offer.h"
#include "screens/shop/day_of_year.h"
#include "screens/shop/gift_reward.h"
#include "screens/shop/rearrange_popup.h"
#include "shop_world.h"

namespace plume {
namespace {

// Opens three popups through ShopWorld, taps their real buttons and reads the outcome from the
// player data, the owed coins, the preferences and the calls that the host recorded. An
// advertisement goes from a tap to the host and back as an answer some frames later, so the tests
// run kAdAndReward, the host's delay plus 0.4 s, before they look. The coin offer keeps its daily
// count and day in the preferences, which therefore have to be set before the popup opens. The
// gift takes its row from the player data and hands its coins to a main menu if one is open, so
// CountingHome stands in for that menu.
constexpr double kAdAndReward = DesktopHost::kAnswerDelaySeconds + 0.3 + 0.1;

TEST(RearrangePopup, GrantsOneShuffleForAWatchedAdvertisementAndWaitsForItToEnd) {
    test::ShopWorld world;
    auto* popup = world.Open<RearrangeItemCtrl>(UIFormName::Canvas_RearrangeItem);
    world.Frame();
    // The held answer keeps the advertisement pending, so the second OK and the close button are
    // tapped while the popup is still waiting. One recorded call shows that the second tap asked
    // for nothing.
    world.Host().SetAds(AdAnswer::Hold);
    world.Tap(popup->GetNode(), "Bg/OkBtn");
    world.Tap(popup->GetNode(), "Bg/OkBtn");
    world.Tap(popup->GetNode(), "Bg/CloseBtn");
    EXPECT_EQ(world.Calls("showRewardAD").size(), 1U);
    EXPECT_TRUE(world.IsOpen(UIFormName::Canvas_RearrangeItem)) << "refused while it shows";

    // The held advertisement still counts as watched, as the shuffle below shows; Skip applies to
    // the next one, after the popup is opened again.
    world.Host().SetAds(AdAnswer::Skip);
    world.Host().DeliverHeld();
    world.Run(kAdAndReward);
    EXPECT_EQ(world.Data().OutOfOrderNumber(), 1);
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_RearrangeItem));

    // The reward closed the first popup, so its pointer must be fetched anew.
    popup = world.Open<RearrangeItemCtrl>(UIFormName::Canvas_RearrangeItem);
    world.Frame();
    world.Tap(popup->GetNode(), "Bg/OkBtn");
    world.Run(kAdAndReward);
    EXPECT_EQ(world.Data().OutOfOrderNumber(), 1) << "skipped: nothing";
    EXPECT_TRUE(world.IsOpen(UIFormName::Canvas_RearrangeItem));
    // A skip has to clear the guard as well, or the popup would refuse its buttons from then on.
    EXPECT_FALSE(popup->isWathching);
}

class CoinOfferTest : public ::testing::Test {
protected:
    CashOutFromCtrl* Open() {
        popup = world.Open<CashOutFromCtrl>(UIFormName::Canvas_CashOut);
        world.Frame();
        return popup;
    }
    // The sprite's name tells the button's state: "lanbtn" while advertisements are left, "huise"
    // once the day's are spent.
    std::string AdLook() const {
        return popup->GetNode().Require<SpriteImage>("Bg/ADSBtn")->GetSprite()->name;
    }

    test::ShopWorld world;
    CashOutFromCtrl* popup = nullptr;
};

TEST_F(CoinOfferTest, TheTwentiethFlightOfTheDaySpendsTheAdvertisements) {
    // Without today's day the popup would take the stored count for an older day's and set it back
    // to 0, and the 19 would be lost.
    Prefs::SetInt(CashOutFromCtrl::kLastDayKey, TodayOfYear());
    Prefs::SetInt(KeyName::Catch_Out_Watch_All_Number, 19);
    Open();
    EXPECT_EQ(AdLook(), "lanbtn");
    world.Tap(popup->GetNode(), "Bg/ADSBtn");
    world.Run(kAdAndReward);
    EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 10);
    // The debt is there when the flight starts; the balance, the count and the button's look are
    // checked after these two seconds, when it has landed.
    world.Run(2);
    EXPECT_EQ(world.Data().GameGold(), 10);
    EXPECT_EQ(Prefs::GetInt(KeyName::Catch_Out_Watch_All_Number), 20);
    EXPECT_EQ(AdLook(), "huise");

    world.Host().TakeCalls();
    world.Tap(popup->GetNode(), "Bg/ADSBtn");
    // At the cap a tap still sends its statistic but asks for no advertisement, hence exactly one
    // call.
    const std::vector<HostCall> calls = world.Host().TakeCalls();
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(std::get<std::string>(calls[0].arguments[0]), "click_iap_ads");
    EXPECT_FALSE(popup->isWathching) << "the buttons stay usable";
}

TEST_F(CoinOfferTest, ANewDayStartsTheCountBeforeTheButtonIsDrawn) {
    // Picks a day that differs from today without leaving the year: on day 200 it stores 199, and
    // on day 1 it stores 2, not 0.
    Prefs::SetInt(CashOutFromCtrl::kLastDayKey, TodayOfYear() == 1 ? 2 : TodayOfYear() - 1);
    Prefs::SetInt(KeyName::Catch_Out_Watch_All_Number, 20);
    Open();
    EXPECT_EQ(Prefs::GetInt(KeyName::Catch_Out_Watch_All_Number), 0);
    // Drawn from the old count of 20 the button would be "huise", so this look proves that the
    // reset comes first.
    EXPECT_EQ(AdLook(), "lanbtn");
}

TEST_F(CoinOfferTest, ThePackGivesFiveOfThreeBoostersAndTwoHundredCoinsOnLanding) {
    Open();
    // Stands for the completed purchase. No frame runs before the next checks, so the boosters are
    // granted within the dispatch, while the 200 coins wait for the flight.
    EventDispatcher::Dispatch(KeyName::GetGifCatchOut);
    EXPECT_EQ(world.Data().TipsNumber(), 5);
    EXPECT_EQ(world.Data().RevokeNumber(), 5);
    EXPECT_EQ(world.Data().OutOfOrderNumber(), 5);
    EXPECT_EQ(world.Data().FreezeNumber(), 0);
    EXPECT_EQ(world.Data().GameGold(), 0);
    world.Run(2.5);
    EXPECT_EQ(world.Data().GameGold(), 200);
    EXPECT_EQ(Prefs::GetInt(KeyName::Catch_Out_Watch_All_Number), 1) << "the pack's flight counts";
}

/// A main menu that only counts what the gift asks of it.
class CountingHome final : public BaseUIForm, public HomeScreen {
public:
    // Static, so that a test can read it without holding the form. It is not set back between
    // tests, so another test that claims with this menu open has to compare with the value it
    // starts from.
    static inline int checks = 0;
    void SuccessReturnHome() override {}
    void CheckBoxQueue() override { ++checks; }
};

class GiftTest : public ::testing::Test {
protected:
    // The body runs after `world` is built and has filled the registry. The mounted template then
    // makes Canvas_Main open as a CountingHome.
    GiftTest() {
        ComponentRegistry::Instance().Add<CountingHome>("CountingHome");
        MountFiles({{"templates/" + std::string(UIFormName::Canvas_Main) + ".json",
                     R"({ "layer": 5, "components": { "Canvas": {}, "CanvasScaler": {},
                          "CUIForm": {}, "CountingHome": {} } })"}});
        EventDispatcher::AddMessageListener(KeyName::AddGoldAnimShow,
                                            {kNoOwner, [this](const Notification& event) {
                                                 // Adds up the coins that a claim asks the menu to
                                                 // fly. The payload must be an int, because
                                                 // std::any_cast throws on any other type.
                                                 flown += std::any_cast<int>(event.Data);
                                             }});
    }
    // Hands over the row's address, not a copy, so the row has to live until the popup is done
    // with it. The tests keep it as a local for that reason.
    GifRewardCtrl* Open(RewardConfigDTO& row) {
        world.Data().Level_Star_RewardConfigDTO = &row;
        auto* gift = world.Open<GifRewardCtrl>(UIFormName::Canvas_GifReward);
        world.Frame();
        return gift;
    }

    test::ShopWorld world;
    int flown = 0;
};

TEST_F(GiftTest, ShowsFixedAmountsAndDrawsTheOthersBelowTheirMaximum) {
    RewardConfigDTO row;
    row.tipsCoin = 2;
    row.retractMin = 1;
    row.retractMax = 3;
    row.lifeLimit = 5;
    // The maximum is exclusive: from 1 to 3 the draw gives 1 or 2. If 3 could come up equally
    // often, twelve rounds would miss it with a chance of (2/3)^12, below 1%.
    for (int i = 0; i < 12; ++i) {
        GifRewardCtrl* gift = Open(row);
        EXPECT_EQ(gift->AddTipsNumber, 2);
        EXPECT_TRUE(gift->AddRevoke == 1 || gift->AddRevoke == 2) << gift->AddRevoke;
        EXPECT_TRUE(gift->GetNode().Require("Root/ItemAll/Item2")->IsActiveSelf());
        EXPECT_FALSE(gift->GetNode().Require("Root/ItemAll/Item3")->IsActiveSelf());
        // The amounts are drawn for a newly opened popup, so each round closes the old one first.
        world.Forms().CloseForm(UIFormName::Canvas_GifReward);
        world.Frame();
    }
}

TEST_F(GiftTest, AClaimGrantsTheBoostersAndLeavesTheCoinsToTheMainMenuOrPaysThemItself) {
    RewardConfigDTO row;
    row.freezeCoin = 3;
    row.goldCoin = 40;
    GifRewardCtrl* gift = Open(row);
    world.Tap(gift->GetNode(), "Root/ClaimBtn");
    EXPECT_EQ(world.Data().FreezeNumber(), 3);
    EXPECT_EQ(world.Data().GameGold(), 40) << "no main menu to fly them";
    EXPECT_EQ(flown, 0);
    // The claim clears the row, so the same gift is not left waiting in the player data.
    EXPECT_EQ(world.Data().Level_Star_RewardConfigDTO, nullptr);

    world.Open<CountingHome>(UIFormName::Canvas_Main);
    gift = Open(row);
    world.Tap(gift->GetNode(), "Root/ClaimBtn");
    EXPECT_EQ(flown, 40);
    // Stays at 40 and does not become 80: with a menu open the claim leaves the payment to it, and
    // CountingHome pays nothing.
    EXPECT_EQ(world.Data().GameGold(), 40);
    EXPECT_EQ(CountingHome::checks, 1);
    EXPECT_EQ(world.Data().FreezeNumber(), 6);

    // A row with its default values shows none of the five items, and claiming it must still work.
    RewardConfigDTO nothing;
    gift = Open(nothing);
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(
            gift->GetNode().Require("Root/ItemAll/Item" + std::to_string(i))->IsActiveSelf());
    world.Tap(gift->GetNode(), "Root/ClaimBtn");
    EXPECT_EQ(world.Data().FreezeNumber(), 6) << "a gift of nothing changes no count";
    EXPECT_EQ(flown, 40);
}

}  // namespace
}  // namespace plume
