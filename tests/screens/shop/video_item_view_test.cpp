// The watch-an-advertisement-for-coins button: its daily limit shared by every copy, its guard,
// its day's reset, and coins that are owed from the end of the advertisement until its owner pays.

#include "screens/shop/video_item_view.h"

#include <chrono>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "engine/canvas/sprite_image.h"
#include "engine/storage/preferences.h"
#include "framework/events/key_name.h"
#include "resources/files_in_memory.h"
#include "screens/shop/day_of_year.h"
#include "shop_world.h"

namespace plume {
namespace {

// Puts two copies of the button on one small form and follows an advertisement from the tap to its
// payment. When it ends, the coins are owed and the count in the preferences goes up; after a
// short delay the view hands a ticket to its owner through OnAdFinish, or pays at once if it has
// none. The daily count is shared by both copies, while the guard against a second tap belongs to
// each. The fixture's owner keeps the ticket without paying it, so the debt stays visible until a
// test calls Pay().
constexpr std::string_view kPath = "UIForm/Canvas_TwoVideoButtons";

/// A screen with two of the buttons, as the shop over a continue screen has.
constexpr const char* kTwoButtons = R"({
    "layer": 5,
    "components": { "Canvas": {}, "CanvasScaler": {},
                    "OrvelGraphicRaycaster": { "raycastMode": "Vantor" }, "CUIForm": {} },
    "children": [
        { "name": "A", "use": "Kit/VideoItem", "at": [0, 200] },
        { "name": "B", "use": "Kit/VideoItem", "at": [0, -200] }
    ]
})";

// The references to the form and its buttons are filled by Open() and belong to that one opening;
// after a close, Open() must run again before they are used.
class VideoItemViewTest : public ::testing::Test {
protected:
    // The template has to be mounted before the first Open() looks for it. Storing today's day
    // keeps the counts that a test sets from being reset as the form opens.
    VideoItemViewTest() {
        MountFiles({{"templates/" + std::string(kPath) + ".json", kTwoButtons}});
        Prefs::SetInt(VideoItemView::kLastDayKey, TodayOfYear());
    }

    /// Opens the screen; each button's owner keeps the ticket that it is handed.
    void Open() {
        world.Forms().OpenForm(kPath, false, true, false);
        world.Frame();
        root = world.Forms().GetForm(kPath)->GetNode();
        a = root->Require<VideoItemView>("A");
        b = root->Require<VideoItemView>("B");
        // Button `b` gets no handler on purpose, so the same form covers both ways of paying.
        a->OnAdFinish = {kNoOwner, [this](OwedRewards::Ticket coins) { handed = coins; }};
    }
    static int Watched() { return Prefs::GetInt(KeyName::Shop_Watch_All_Number); }
    // The label shows what is left of the day's ten, the reverse of Watched(): 9 watched shows
    // "1", and 4 watched shows "6".
    std::string Shown(const Ref<VideoItemView>& view) const {
        return view->GetNode().Require<Label>("BuyBtn/num/Text")->Text();
    }

    // Declared first and so destroyed last, after the references to its nodes below.
    test::ShopWorld world;
    Ref<Node> root;
    Ref<VideoItemView> a;
    Ref<VideoItemView> b;
    std::optional<OwedRewards::Ticket> handed;
};

TEST_F(VideoItemViewTest, TheTenthRewardedAdvertisementSpendsTheDayAndItsCoinsAreOwedUntilPaid) {
    Prefs::SetInt(KeyName::Shop_Watch_All_Number, 9);
    Open();
    EXPECT_EQ(Shown(a), "1");
    EXPECT_EQ(a->GetNode().Require<Graphic>("BuyBtn/ad")->GetColor(), kWhite);

    world.Tap(*a->GetNode().Require("BuyBtn"));
    const std::vector<HostCall> shown = world.Calls("showRewardAD");
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(std::get<std::string>(shown[0].arguments[1]), "cachout_ads");
    // Stops between the two moments: the advertisement has ended and its coins are owed, but the
    // 0.3 s before the handover have not passed.
    world.Run(DesktopHost::kAnswerDelaySeconds + 0.05);
    EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), VideoItemView::kRewardCoins)
        << "earned as the advertisement ends";
    EXPECT_FALSE(handed) << "and handed over 0.3 s later";
    world.Run(VideoItemView::kRewardDelaySeconds);
    ASSERT_TRUE(handed);
    EXPECT_EQ(Watched(), 10);
    EXPECT_EQ(Shown(a), "0");
    // Asks the other copy to draw itself again from the stored count, although its own button was
    // not tapped.
    b->ADSBtnShow();
    EXPECT_EQ(Shown(b), "0") << "the other copy shares the count";
    for (const char* part : {"BuyBtn", "BuyBtn/ad", "BuyBtn/num", "BuyBtn/num/Text"})
        EXPECT_EQ(a->GetNode().Require<Graphic>(part)->GetColor(), VideoItemView::grey) << part;
    EXPECT_EQ(world.Data().GameGold(), 0) << "the owner pays when its flight lands";
    // The ticket settles this one debt and moves its 10 coins to the balance.
    EXPECT_TRUE(world.Owed().Pay(*handed));
    EXPECT_EQ(world.Data().GameGold(), 10);

    // The eleventh: a toast, no advertisement, no statistic.
    world.Calls("");
    world.Tap(*b->GetNode().Require("BuyBtn"));
    EXPECT_TRUE(world.Calls("showRewardAD").empty());
    // The check above emptied the host's whole record, statistics included, so a second tap is
    // needed to look for them.
    world.Tap(*b->GetNode().Require("BuyBtn"));
    for (const HostCall& call : world.Host().TakeCalls()) EXPECT_NE(call.method, "statEvent");
    EXPECT_TRUE(world.IsOpen("UIForm/Canvas_Toast"));
    EXPECT_EQ(Watched(), 10);
}

TEST_F(VideoItemViewTest, EachCopyGuardsItsOwnPendingAdvertisementAndASkipPaysNothing) {
    Open();
    world.Host().SetAds(AdAnswer::Hold);
    world.Tap(*a->GetNode().Require("BuyBtn"));
    // The guard of `a` drops this second tap, while `b` may still start its own advertisement: two
    // calls from three taps.
    world.Tap(*a->GetNode().Require("BuyBtn"));
    world.Tap(*b->GetNode().Require("BuyBtn"));
    EXPECT_EQ(world.Calls("showRewardAD").size(), 2U) << "one each";
    world.Host().DeliverHeld();
    // Covers the 0.3 s between the end of the advertisements and the handover.
    world.Run(0.5);
    EXPECT_EQ(Watched(), 2);
    EXPECT_FALSE(a->isWathching);
    EXPECT_EQ(world.Data().GameGold(), 10) << "the button without an owner pays at once";
    EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 10) << "the other waits for its owner";

    world.Host().SetAds(AdAnswer::Skip);
    world.Tap(*a->GetNode().Require("BuyBtn"));
    world.Run(1);
    EXPECT_FALSE(a->isWathching) << "usable again";
    EXPECT_EQ(Watched(), 2);
    // These are the 10 coins from the first round, still unpaid by the owner; the skipped
    // advertisement added nothing.
    EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 10);
}

TEST_F(VideoItemViewTest, AnAdvertisementThatEndsAfterItsScreenClosedIsStillPaidOnce) {
    Open();
    world.Host().SetAds(AdAnswer::Hold);
    world.Tap(*a->GetNode().Require("BuyBtn"));
    // Closes the form while the answer is held, so the reward arrives when no button is left to
    // hand a ticket on.
    world.Forms().CloseForm(kPath);
    world.Frames(2);
    world.Host().DeliverHeld();
    world.Run(1);
    EXPECT_FALSE(handed) << "nothing runs on the closed screen";
    // Without a view to receive the ticket the coins go straight to the balance, and the
    // advertisement still counts towards the day.
    EXPECT_EQ(world.Data().GameGold(), 10);
    EXPECT_EQ(world.Owed().Owed(RewardKind::Coins), 0);
    EXPECT_EQ(Watched(), 1);
}

TEST_F(VideoItemViewTest, ANewDayStartsBothDailyCountsAgain) {
    // Tries a neighbouring day of the year, which is 2 if today is day 1, and then 0; both must be
    // taken for a day other than today.
    for (const int stored : {TodayOfYear() == 1 ? 2 : TodayOfYear() - 1, 0}) {
        Prefs::SetInt(VideoItemView::kLastDayKey, stored);
        Prefs::SetInt(KeyName::Shop_Watch_All_Number, 10);
        Prefs::SetInt(KeyName::More_Live_ADS_Day_Number, 10);
        Open();
        EXPECT_EQ(Shown(a), "10") << "stored day " << stored;
        // The reset covers this second counter too, although the shop's button does not show it.
        EXPECT_EQ(Prefs::GetInt(KeyName::More_Live_ADS_Day_Number), 0);
        EXPECT_EQ(Prefs::GetInt(VideoItemView::kLastDayKey), TodayOfYear());
        // The day is compared when the form opens, so the next value needs a new opening.
        world.Forms().CloseForm(kPath);
        world.Frame();
    }
    // The same day counts on.
    Prefs::SetInt(KeyName::Shop_Watch_All_Number, 4);
    Open();
    EXPECT_EQ(Shown(a), "6");
}

}  // namespace
}  // namespace plume
