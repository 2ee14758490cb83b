#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "platform/purchases/purchase_records.h"

namespace plume {

/// The store's side of purchases: the product list with local prices, which products to ask
/// the store for, the store's purchase results turned into records for a waiting caller, and at
/// least two seconds of server time between purchases. The game's own purchases go through the
/// host's billing flow instead. One lives on its own node, kept across scenes; main thread only.
class PurchaseManager final : public Component {
public:
    static constexpr std::string_view kTypeName = "PurchaseManager";
    using PayCallback = Delegate<void(bool success, const HasBuyProductItem& purchase)>;

    /// The one manager, made on its node at the first call.
    static PurchaseManager& Instance();

    /// Answers the index, then counts it up.
    std::int32_t BuyProdectReceiptIndex() { return _buyProductReceiptIndex++; }
    void BuyProdectReceiptIndex(std::int32_t value) { _buyProductReceiptIndex = value; }
    /// Answers the order id, then counts it up: 1, 2, 3...
    std::int32_t GetMyOrderId() { return _myOrderId++; }

    void ToRequestProductList() { RequestProductListStr = NeedRequestProductListStr(); }
    /// The store products of the shop list that are paid with real money, each followed by ",";
    /// made once.
    std::string NeedRequestProductListStr();
    /// The price, or the id, of the first shop item of that product; "" or 0 for none.
    std::string CheckPriceByProduct(std::string_view vProductName) const;
    std::int32_t GetStoreCommodityByProductId(std::string_view vProductId) const;

    /// The store's list: entries apart by "#", fields by "^": id, currency, price, unit price.
    /// Entries with fewer fields are skipped; a repeated id replaces the earlier one.
    void ReturnProductList(std::string_view vInfo);
    std::optional<PlatformProductItem> GetProductInfo(std::string_view vProdectID) const;
    /// The product's unit price; "" if it is not listed.
    std::string GetPricesByCountry(std::string_view vProdectID) const;

    /// The store's success: product id, token and transaction id apart by "#".
    void BuyProductSucc(std::string_view vInfo);
    void BuyProductFail(std::string_view vInfo);
    void BuySuccSendServerDataReturnHandler() { BuySuccSendServerReturn = true; }
    void GetProductListFail(std::string_view vInfo);
    void PurchseLog(std::string_view vInfo);
    /// False within the interval of the last allowed purchase; otherwise notes the time.
    bool CheckCanBuy();
    void DoSaveTokenInClient(std::string_view, const HasBuyProductItem&) {}
    void DoRemoveTokenInClient(std::string_view) {}

    std::string RequestProductListStr;
    bool HasToReqProductListInLoading = false;
    bool HasProductList = false;
    bool BuySuccSendServerReturn = false;
    bool hasSendUnVerifyTokenToServer = false;
    /// Server seconds of the last allowed purchase.
    std::int32_t CurServerTime = 0;
    std::int32_t CurSendServerOrderId = -1;
    std::vector<PlatformProductItem> PlatformProductList;
    std::map<std::string, PlatformProductItem, std::less<>> PlatformProductDic;
    std::map<std::string, HasBuyProductItem, std::less<>> HasBuySuccProductDic;
    /// The waiting caller and its order.
    PayCallback mPayCallBack;
    std::optional<std::string> mOrderId;

protected:
    void Created() override;

private:
    std::int32_t _myOrderId = 1;
    std::int32_t _buyProductReceiptIndex = 1;
    /// Seconds.
    std::int32_t _buyIntervalTime = 2;

    static inline Ref<PurchaseManager> _PurchaseManager;
};

}  // namespace plume
