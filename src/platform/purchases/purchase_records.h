#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The records of the store's purchases and of the account service's shop list.

namespace plume {

/// A product as the store lists it, with its local price.
struct PlatformProductItem {
    std::string productID;
    std::string currency;
    std::string price;
    std::string unitPrice;
};

/// A purchase as the store reported it.
struct HasBuyProductItem {
    std::optional<std::string> myOrderId;
    std::int32_t storeCommodityId = 0;
    std::string productId;
    std::string currency;
    std::string money;
    std::string token;
    std::string developPayload;
    std::string googleOrderId;
    /// Unix milliseconds.
    std::int64_t purchaseTime = 0;
    std::int64_t userId = 0;
    std::optional<std::string> transactionId;
    std::optional<std::string> msg;
};

/// An item of the shop list; a `pricetype` of 0 is paid with real money.
struct ShopItemInfo {
    std::int32_t id = 0;
    std::optional<std::string> price;
    std::int32_t count = 0;
    std::int32_t pricetype = 0;
    /// The store's product id.
    std::optional<std::string> productName;
    std::optional<std::string> GamePriceName;
    std::optional<std::string> DiscountName;
    std::int32_t IconID = 0;
};

/// A package of the shop list.
struct PackageItemInfo {
    std::int32_t id = 0;
    std::optional<std::string> price;
    std::int32_t bkey_qty = 0;
    std::int32_t diamond_qty = 0;
    std::int32_t ticket_qty = 0;
    std::int32_t pricetype = 0;
    std::optional<std::string> productName;
    std::optional<std::string> GamePriceName;
    std::optional<std::string> DiscountName;
    std::int32_t IconID = 0;
};

/// The account service's shop list.
struct ShopListCont {
    std::vector<ShopItemInfo> bkeyarr;
    std::vector<ShopItemInfo> diamondarr;
    std::vector<ShopItemInfo> ticketarr;
    std::vector<PackageItemInfo> packagearr;
};

}  // namespace plume
