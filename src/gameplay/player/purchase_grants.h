#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "gameplay/player/owed_rewards.h"

namespace plume {

struct Notification;

/// One product that the host sells, and what its purchase grants.
struct Product {
    std::string_view sku;
    /// Added to each of the four booster counts.
    int boosters;
    /// Paid as a coin flight where a screen shows the purchase.
    int coins;
    /// The advertisement removal instead of coins.
    bool removesAds;
};

/// The products by index, as the shop lists them.
inline constexpr std::array<Product, 9> kProducts{{
    {"com.iap.plume.specialoffer", 1, 100, false},
    {"com.iap.plume.masterbundle", 5, 500, false},
    {"com.iap.removeads", 0, 0, true},
    {"com.iap.plume.coin.hundradfifty", 0, 150, false},
    {"com.iap.plume.coin.fivehundrad", 0, 500, false},
    {"com.iap.plume.coin.thousand", 0, 1000, false},
    {"com.iap.plume.coin.twothousand", 0, 2000, false},
    {"com.iap.plume.coin.fourthousand", 0, 4000, false},
    {"com.iap.plume.coin.eightthousand", 0, 8000, false},
}};

/// The index of a product id in `kProducts`; none for an id that the game does not sell.
std::optional<int> ProductIndex(std::string_view sku);

/// Grants every purchase that the host announces (`KeyName::GetBillingCallback`) exactly once,
/// whatever screen is open. The screen that shows a purchase takes it over in its own handler of
/// the event with `Take`: the grant is then owed, and on the disk, before the handler goes on; the
/// screen pays the boosters at once and the coins when their flight lands (and whatever is still
/// owed when it closes). A purchase that no screen takes is paid without a flight at the end of
/// the event's dispatch. Main thread only.
///
///     void Shop::GetBillingCallback(const Notification& n) {
///         const auto grant = PurchaseGrants::Instance().Take(std::any_cast<std::string>(n.Data));
///         if (!grant) return;
///         OwedRewards::Instance().Pay(grant->boosters);
///         FlyCoins(grant->product.coins, grant->coins);   // pays `coins` on landing
///     }
class PurchaseGrants {
public:
    struct Grant {
        Product product;
        /// The boosters and the advertisement removal; `kNoTicket` when there are none.
        OwedRewards::Ticket boosters = OwedRewards::kNoTicket;
        /// The coins; `kNoTicket` when there are none.
        OwedRewards::Ticket coins = OwedRewards::kNoTicket;
    };

    static PurchaseGrants& Instance();

    /// Starts listening, before any screen does, so that it hears each purchase after them. A
    /// second call changes nothing.
    void Listen();
    void StopListening();

    /// Takes over the purchase of `sku` that the event being dispatched announces, storing it as
    /// owed. None for a product that the game does not sell, and for a purchase that another
    /// screen has taken already.
    std::optional<Grant> Take(std::string_view sku);

private:
    static void Announced(const Notification& notification);
    void GetBillingCallback(const Notification& notification);

    bool m_listening = false;
    /// The id whose purchase a screen took during the present dispatch.
    std::optional<std::string> m_taken;
};

}  // namespace plume
