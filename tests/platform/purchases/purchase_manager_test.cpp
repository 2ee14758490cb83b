/*
 * Checks the purchase manager from the store's product list to the report of a finished purchase.
 * The store speaks in plain texts split at # and ^, which the manager turns into product records.
 * A later success text names the product, and the manager joins it with that record and with the
 * order id set beforehand, then calls the waiting caller. Spacing between purchases follows the
 * game's server clock, which is why the fixture creates that singleton for each test.
 */
#include "platform/purchases/purchase_manager.h"

#include <chrono>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "framework/log_capture.h"
#include "framework/shell/game_utility.h"
#include "platform/data/game_data_manager.h"
#include "platform/data/user_data_manager.h"
#include "platform/purchases/purchase_record_manager.h"
#include "support/test_engine.h"

namespace plume {
namespace {

using namespace std::chrono_literals;

class PurchaseManagerTest : public ::testing::Test {
protected:
    // The engine member already exists when this body runs, and still exists when the destructor's
    // body does, so the server clock lives entirely within the engine's life.
    PurchaseManagerTest() { GameDataMgr::CreateInstance(); }
    ~PurchaseManagerTest() override { GameDataMgr::DestroyInstance(); }

    TestEngine engine;
    PurchaseManager& manager = PurchaseManager::Instance();
};

TEST_F(PurchaseManagerTest, ReadsTheStoresProductList) {
    // Products are parted by # and their fields by ^. "b^EUR" has two fields instead of four and
    // is skipped, and asking for its price gives an empty text.
    manager.ReturnProductList("a^USD^0.99^0.99#b^EUR");
    EXPECT_TRUE(manager.HasProductList);
    ASSERT_EQ(manager.PlatformProductList.size(), 1U);
    EXPECT_EQ(manager.GetPricesByCountry("a"), "0.99");
    EXPECT_EQ(manager.GetPricesByCountry("b"), "");
    EXPECT_FALSE(manager.GetProductInfo("b"));

    // The same product twice in one text leaves one entry, and the later price wins.
    manager.ReturnProductList("a^USD^0.99^0.99#a^USD^1.99^1.99");
    ASSERT_EQ(manager.PlatformProductList.size(), 1U);
    EXPECT_EQ(manager.GetPricesByCountry("a"), "1.99");

    // An empty text clears the products read before, not just the flag.
    manager.ReturnProductList("");
    EXPECT_FALSE(manager.HasProductList);
    EXPECT_TRUE(manager.PlatformProductDic.empty());
}

TEST_F(PurchaseManagerTest, SpacesPurchasesTwoSecondsApart) {
    // The first purchase is allowed straight away. Half a second later it is too soon; after two
    // more seconds, 2.5 in all, it is allowed again.
    EXPECT_TRUE(manager.CheckCanBuy());
    engine.Frame(500ms);
    EXPECT_FALSE(manager.CheckCanBuy());
    // The device's clock does not move the server clock; real time does.
    engine.Clock().ShiftWallClock(std::chrono::hours(5));
    EXPECT_FALSE(manager.CheckCanBuy());
    engine.Frame(2s);
    EXPECT_TRUE(manager.CheckCanBuy());
}

TEST_F(PurchaseManagerTest, CountsOrdersAndReportsToTheWaitingCaller) {
    EXPECT_EQ(manager.GetMyOrderId(), 1);
    EXPECT_EQ(manager.GetMyOrderId(), 2);
    EXPECT_EQ(manager.GetMyOrderId(), 3);
    // Receipts have a counter of their own: it starts at 1 although three order ids have been
    // given out.
    EXPECT_EQ(manager.BuyProdectReceiptIndex(), 1);
    EXPECT_EQ(manager.BuyProdectReceiptIndex(), 2);

    // The success text carries no price, only the product, the token and the transaction. The 0.99
    // reported below comes from this list, so it must be read first.
    manager.ReturnProductList("coins^USD^0.99^0.99");
    std::optional<std::pair<bool, HasBuyProductItem>> reported;
    // The store does not send the order id back; the manager adds the one that is set here.
    manager.mOrderId = "order-7";
    manager.mPayCallBack = {kNoOwner, [&](bool success, const HasBuyProductItem& purchase) {
                                reported = {success, purchase};
                            }};
    manager.BuyProductSucc("coins#tok#tx");
    ASSERT_TRUE(reported);
    EXPECT_TRUE(reported->first);
    EXPECT_EQ(reported->second.myOrderId, "order-7");
    EXPECT_EQ(reported->second.token, "tok");
    EXPECT_EQ(reported->second.transactionId, "tx");
    EXPECT_EQ(reported->second.money, "0.99");
    EXPECT_FALSE(manager.mPayCallBack) << "the caller hears once";

    // Emptied so that a second call of the old callback would show.
    reported.reset();
    manager.BuyProductFail("cancelled");
    EXPECT_FALSE(reported);
}

TEST_F(PurchaseManagerTest, WithoutAShopListThereIsNothingToRequest) {
    LogCapture log;
    // With no reply from the shop the result is empty, and the line that announces the request is
    // not logged either.
    EXPECT_EQ(manager.NeedRequestProductListStr(), "");
    EXPECT_EQ(log.Count("需要请求的商品ID列表"), 0);
    EXPECT_EQ(manager.CheckPriceByProduct("coins"), "");
    EXPECT_EQ(manager.GetStoreCommodityByProductId("coins"), 0);

    ShopListCont shop;
    // The entries differ in pricetype: those with 0 are requested, and gems with 1 are left out.
    // The ticket has 0 as well but is not part of the expected text.
    shop.bkeyarr.push_back({.id = 4, .price = "1", .pricetype = 0, .productName = "keys"});
    shop.diamondarr.push_back({.id = 5, .price = "2", .pricetype = 1, .productName = "gems"});
    shop.packagearr.push_back({.id = 6, .price = "3", .pricetype = 0, .productName = "pack"});
    shop.ticketarr.push_back({.id = 7, .pricetype = 0, .productName = "ticket"});
    UserDataManager::Instance().shopList.data = shop;
    // Each name is followed by a comma, the last one too.
    EXPECT_EQ(manager.NeedRequestProductListStr(), "keys,pack,");
    EXPECT_EQ(manager.CheckPriceByProduct("pack"), "3");
    // Looking up the id does not depend on pricetype, so gems are found here.
    EXPECT_EQ(manager.GetStoreCommodityByProductId("gems"), 5);
}

TEST(PurchaseRecordManager, StartsEmpty) {
    PurchaseRecordManager::CreateInstance();
    EXPECT_TRUE(PurchaseRecordManager::Instance()->mPurchaseRecordDic.empty());
    EXPECT_EQ(PurchaseRecordManager::Instance()->SecretsPurchaseFlag, "SrcretsPurchaseRecordInfo");
    PurchaseRecordManager::DestroyInstance();
}

}  // namespace
}  // namespace plume
