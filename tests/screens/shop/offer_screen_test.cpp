// The two offers: the statistics that say where they were opened from, the bundle that each
// launches, and which of their callbacks runs on which way out.

#include "screens/shop/offer_screen.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/forms/form_names.h"
#include "shop_world.h"

namespace plume {
namespace {

// Turns recorded statistic calls into short strings, which the tests compare to see what an offer
// reports and from where. Each call needs at least four arguments with a string first; a fourth
// that is a string is appended after a space, as in "show_iaptc_master home_icon". The tests open
// an offer, set its origin, run a frame, then leave it by buying or closing, and check the grant
// and the callbacks.
std::vector<std::string> Statistics(const std::vector<HostCall>& calls) {
    std::vector<std::string> names;
    for (const HostCall& call : calls) {
        const auto* remark = std::get_if<std::string>(&call.arguments[3]);
        names.push_back(std::get<std::string>(call.arguments[0]) + (remark ? " " + *remark : ""));
    }
    return names;
}

TEST(OfferScreen, TheSecondOfferFromItsIconReportsItselfAndSellsTheMasterBundle) {
    test::ShopWorld world;
    auto* offer = world.Open<SpecChriOfferFromCtrl>(UIFormName::Canvas_SpecialOffer2);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->type, SpecialOfferType::SpecialOffer2);
    // Set before the first frame, so that the statistic of the opening already carries it.
    offer->SetRemask("home_icon");
    world.Frame();
    EXPECT_EQ(Statistics(world.Calls("statEvent")),
              (std::vector<std::string>{"show_iap_page", "show_iaptc_master home_icon"}));

    world.Tap(offer->GetNode(), "Bg/BuyBtn");
    std::vector<HostCall> calls = world.Host().TakeCalls();
    ASSERT_EQ(calls.size(), 2U);
    // The click is reported before the purchase is launched, and both carry this offer's own
    // names.
    EXPECT_EQ(Statistics({calls[0]}), (std::vector<std::string>{"click_iaptc_master home_icon"}));
    EXPECT_EQ(calls[1].method, "launchBillingFlow");
    EXPECT_EQ(std::get<std::string>(calls[1].arguments[0]), "com.iap.plume.masterbundle");

    // Nothing under it shows purchases: the grant is paid at once, and the offer closes.
    world.Run(DesktopHost::kAnswerDelaySeconds + 0.05);
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_SpecialOffer2));
    EXPECT_EQ(world.Data().GameGold(), 500);
    EXPECT_EQ(world.Data().FreezeNumber(), 5);
}

TEST(OfferScreen, ItsCheckRunsOnEveryCloseAndItsCloseActionOnlyOnTheCloseButton) {
    test::ShopWorld world;
    int checks = 0;
    int closeActions = 0;
    // Opens a fresh offer each time with both callbacks attached. They count into the locals
    // above, so the totals run on across the two ways out.
    const auto open = [&] {
        auto* offer = world.Open<SpecChriOfferFromCtrl>(UIFormName::Canvas_SpecialOffer1);
        offer->CloseCheck({kNoOwner, [&] { ++checks; }});
        offer->OnCloseCallback({kNoOwner, [&] { ++closeActions; }});
        offer->SetRemask("auto_pop");
        world.Frame();
        return offer;
    };
    world.Tap(open()->GetNode(), "Bg/Close");
    world.Frame();
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_SpecialOffer1));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(closeActions, 1);

    world.Tap(open()->GetNode(), "Bg/BuyBtn");
    world.Run(DesktopHost::kAnswerDelaySeconds + 0.05);
    EXPECT_FALSE(world.IsOpen(UIFormName::Canvas_SpecialOffer1));
    // The purchase adds one check, from 1 to 2, while the close action stays at 1.
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(closeActions, 1) << "a purchase closes it without the close action";
    EXPECT_EQ(world.Data().GameGold(), 100);
}

}  // namespace
}  // namespace plume
