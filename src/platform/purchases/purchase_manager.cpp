/*
 * Turns the store's texts into records and answers lookups on them. ReturnProductList fills a list
 * and a map by product id; GetProductInfo reads the map, and BuyProductSucc uses it to add
 * currency and price to a purchase. The game's own prices and ids come instead from the shop list
 * in UserDataManager, which may still be absent. A caller sets mPayCallBack and mOrderId before a
 * result arrives, and the result that is reported uses the callback up.
 */
#include "platform/purchases/purchase_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/core/framework_log.h"
#include "platform/data/game_data_manager.h"
#include "platform/data/user_data_manager.h"

namespace plume {

namespace {

/// The shop list's items that a product search visits, in its order.
template <class Visit>
void ForEachShopItem(const ShopListCont& shop, Visit&& visit) {
    // A visitor that returns true ends the whole search, not just the current list. It gets three
    // fields instead of the item because ShopItemInfo and PackageItemInfo share no base type.
    for (const ShopItemInfo& item : shop.bkeyarr)
        if (visit(item.productName, item.price, item.id)) return;
    for (const ShopItemInfo& item : shop.diamondarr)
        if (visit(item.productName, item.price, item.id)) return;
    for (const PackageItemInfo& item : shop.packagearr)
        if (visit(item.productName, item.price, item.id)) return;
}

// Null while the reply holds no data. The pointer leads into the user data, so use it at once and
// do not store it.
const ShopListCont* ShopList() {
    const auto& reply = UserDataManager::Instance().shopList;
    return reply.data ? &*reply.data : nullptr;
}

}  // namespace

PurchaseManager& PurchaseManager::Instance() {
    if (!_PurchaseManager) {
        const Ref<Node> node = Node::Create(std::string(kTypeName));
        _PurchaseManager = node->AddComponent<PurchaseManager>();
    }
    return *_PurchaseManager;
}

void PurchaseManager::Created() {
    Scene::Instance().KeepAcrossScenes(GetNode());
}

std::string PurchaseManager::NeedRequestProductListStr() {
    const ShopListCont* shop = ShopList();
    // Without a shop list nothing is stored, so a later call tries again. Once the text is made, a
    // changed shop list does not alter it until RequestProductListStr is cleared.
    if (!RequestProductListStr.empty() || !shop) return RequestProductListStr;
    std::string products;
    const auto append = [&](const auto& items) {
        for (const auto& item : items)
            if (item.pricetype == 0) products += item.productName.value_or("") + ",";
    };
    append(shop->bkeyarr);
    append(shop->diamondarr);
    append(shop->packagearr);
    RequestProductListStr = products;
    LOG::Info("--需要请求的商品ID列表-->" + products);
    return RequestProductListStr;
}

std::string PurchaseManager::CheckPriceByProduct(std::string_view vProductName) const {
    std::string price;
    if (const ShopListCont* shop = ShopList()) {
        ForEachShopItem(*shop, [&](const auto& name, const auto& itemPrice, std::int32_t) {
            // An item without a product name matches nothing, not even an empty vProductName,
            // because an empty optional differs from every string.
            if (name != vProductName) return false;
            price = itemPrice.value_or("");
            return true;
        });
    }
    return price;
}

// The same search as CheckPriceByProduct, but for the id.
std::int32_t PurchaseManager::GetStoreCommodityByProductId(std::string_view vProductId) const {
    std::int32_t commodity = 0;
    if (const ShopListCont* shop = ShopList()) {
        ForEachShopItem(*shop, [&](const auto& name, const auto&, std::int32_t id) {
            if (name != vProductId) return false;
            commodity = id;
            return true;
        });
    }
    return commodity;
}

void PurchaseManager::ReturnProductList(std::string_view vInfo) {
    LOG::Info(fmt::format("--ReturnProductList--->{}", vInfo));
    // The old list goes before the new text is read, so a text without one usable entry leaves
    // both containers empty and the flag false.
    HasProductList = false;
    PlatformProductList.clear();
    PlatformProductDic.clear();
    for (const std::string_view entry : Split(vInfo, '#')) {
        const std::vector<std::string_view> fields = Split(entry, '^');
        // "p1^USD^1.99^2.99#p2^USD" keeps p1 and skips p2, which has two fields. Fields beyond the
        // fourth are ignored.
        if (fields.size() < 4) continue;
        PlatformProductItem item{std::string(fields[0]), std::string(fields[1]),
                                 std::string(fields[2]), std::string(fields[3])};
        LOG::Info(
            fmt::format("==>item.productId:{} item.currency:{} item.price:{} item.unitPrice:{}",
                        item.productID, item.currency, item.price, item.unitPrice));
        const auto listed = std::find_if(PlatformProductList.begin(), PlatformProductList.end(),
                                         [&](const PlatformProductItem& product) {
                                             return product.productID == item.productID;
                                         });
        // The map takes its copy before the list gets the item by move; in the other order the map
        // would store a moved-from item.
        PlatformProductDic.insert_or_assign(item.productID, item);
        // A repeated id keeps its earlier place in the list and takes the new values.
        if (listed != PlatformProductList.end()) {
            *listed = std::move(item);
        } else {
            PlatformProductList.push_back(std::move(item));
        }
        HasProductList = true;
    }
}

std::optional<PlatformProductItem> PurchaseManager::GetProductInfo(
    std::string_view vProdectID) const {
    const auto found = PlatformProductDic.find(vProdectID);
    if (found == PlatformProductDic.end()) return std::nullopt;
    // A copy, so the caller's record outlasts the next ReturnProductList.
    return found->second;
}

std::string PurchaseManager::GetPricesByCountry(std::string_view vProdectID) const {
    const std::optional<PlatformProductItem> product = GetProductInfo(vProdectID);
    return product ? product->unitPrice : std::string();
}

void PurchaseManager::BuyProductSucc(std::string_view vInfo) {
    LOG::Info(fmt::format("=== 购买成功 ===ReturnInfo====>{}", vInfo));
    const std::vector<std::string_view> parts = Split(vInfo, '#');
    if (parts.size() < 3) return;
    HasBuyProductItem purchase;
    purchase.myOrderId = mOrderId;
    purchase.productId = std::string(parts[0]);
    purchase.token = std::string(parts[1]);
    purchase.transactionId = std::string(parts[2]);
    // A product the store did not list is still reported as bought, with empty currency and money
    // and a commodity id of 0.
    if (const std::optional<PlatformProductItem> product = GetProductInfo(purchase.productId)) {
        purchase.currency = product->currency;
        purchase.money = product->price;
        purchase.storeCommodityId = GetStoreCommodityByProductId(purchase.productId);
    }
    // Lowered before the callback runs: if the callback led to BuySuccSendServerDataReturnHandler,
    // a later reset would wipe out its true.
    BuySuccSendServerReturn = false;
    // The member is emptied before the call, so the callback may set a new one for another
    // purchase, and a repeated result reaches nobody.
    if (mPayCallBack) std::exchange(mPayCallBack, nullptr)(true, purchase);
}

void PurchaseManager::BuyProductFail(std::string_view vInfo) {
    LOG::Info(fmt::format("===失败===FailInfo====>{}", vInfo));
    if (!mPayCallBack) return;
    HasBuyProductItem failure;
    // A failure carries the store's whole text and the order id; the other fields keep their
    // defaults.
    failure.msg = std::string(vInfo);
    failure.myOrderId = mOrderId;
    std::exchange(mPayCallBack, nullptr)(false, failure);
}

void PurchaseManager::GetProductListFail(std::string_view vInfo) {
    LOG::Info(fmt::format("===失败===GetProductListFail====>{}", vInfo));
}

void PurchaseManager::PurchseLog(std::string_view vInfo) {
    LOG::Info(fmt::format("===Purchase LogInfo====>{}", vInfo));
}

// More than a question: a true answer starts a new interval, so call it once per attempt. After
// one allowed at 100, 101 is refused and 102 allowed; a refusal does not move the mark.
bool PurchaseManager::CheckCanBuy() {
    const std::int32_t now = GameDataMgr::Instance()->GetCurrentUTCTime();
    if (now - CurServerTime < _buyIntervalTime) return false;
    CurServerTime = now;
    return true;
}

}  // namespace plume
